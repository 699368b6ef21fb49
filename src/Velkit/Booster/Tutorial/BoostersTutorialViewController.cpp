/*
 * Places a tapping hand over a point in the world when a booster tutorial is shown, and hides it
 * when the tutorial completes. The hand sits inside a stretched container that starts hidden, so
 * both must be active for it to be seen.
 */
#include "Velkit/Booster/Tutorial/BoostersTutorialViewController.h"

#include "Velkit/TutorialMask/TappingHand.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace velkit {

BoostersTutorialViewController& BoostersTutorialViewController::Create(Node& parent) {
    return Instantiate<BoostersTutorialViewController, ui::Node>(
        parent, "BoostersTutorial", [](ui::Node& root, BoostersTutorialViewController& view) {
            view._container = ui::Box(root.Stretch(), "Container").Stretch().Hidden();
            view._handsContainer = TappingHand::Create(*view._container, 1, 0.5f);
        });
}

void BoostersTutorialViewController::OnShowBoostersTutorialEvent(const BoostersTutorialDataModel& model) {
    _container->SetActive(true);
    // Without a main camera the world position can't be projected, so the container is shown but
    // the hand is not placed.
    if (const Camera* camera = Camera::Main(); camera && model.TutorialType == BoostersTutorialType::Tap) {
        BoostersTapTutorial(Vec2(camera->WorldToScreen(model.Position1)));
    }
}

void BoostersTutorialViewController::BoostersTapTutorial(Vec2 screenPosition) {
    // The position goes from world to screen in the caller and from screen to the container's own
    // space here, since the hand is the container's child.
    _handsContainer->SetAnchoredPosition(ui::Canvas::Of(*_container)->ScreenToLocal(*_container, screenPosition));
    _handsContainer->SetActive(true);
}

void BoostersTutorialViewController::OnBoostersTutorialCompletedEvent() {
    // The hand is switched off as well as its container, or the next show would reveal it at the
    // old position.
    _handsContainer->SetActive(false);
    _container->SetActive(false);
}

} // namespace velkit
