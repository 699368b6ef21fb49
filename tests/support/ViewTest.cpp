/*
 * Drives widgets and views as a player would: the constructor composes the app, adds a canvas and
 * starts the presentation systems, then pointer events go in at a node's centre, each followed by
 * a step.
 */
#include "support/ViewTest.h"

#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/UI/UICanvas.h"
#include "app/Launch.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

#include <algorithm>

using namespace velkit;

namespace {

Vec2 CentreOnScreen(ui::Canvas& canvas, ui::Node& node) {
    canvas.Refresh();
    return canvas.WorldToScreen(node.ToWorld(Vec3(node.LocalRect().Center(), 0)));
}

} // namespace

ViewTest::ViewTest(EngineOptions options) : EngineTest(std::move(options)) {
    app::Compose();
    Screen = AddViewsCanvas(Node::Root());
    Systems().SeasonalThemeSystem().PreInitialize();
    Themes().Initialize();
    Systems().LocalizationSystem().Initialize();
    Ui().Initialize();
}

void ViewTest::Press(ui::Node& node) {
    Input::Get().PointerDown(0, CentreOnScreen(*Screen, node));
    Step();
}

// The centre is worked out afresh, so a node that moved after the press is still hit.
void ViewTest::Lift(ui::Node& node) {
    Input::Get().PointerUp(0, CentreOnScreen(*Screen, node));
    Step();
}

void ViewTest::Tap(ui::Node& node) {
    Press(node);
    Lift(node);
}

bool ViewTest::UntilStill(std::initializer_list<const Object*> targets) {
    // Copying an initializer_list does not copy its elements, so the check must finish within this
    // call; the targets must not be null.
    return Until(
        [targets] {
            return std::ranges::none_of(targets, [](const Object* target) { return tween::IsTweening(*target); });
        },
        "the motion to end");
}

bool ViewTest::UntilEntered(const BaseUIViewRefs& refs) {
    return UntilStill({refs.ContainerRect.Get(), refs.Overlay.Get()});
}
