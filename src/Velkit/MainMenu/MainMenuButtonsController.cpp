/*
 * Builds the home page's two side columns and passes each call on to the controllers of the event
 * and offer buttons, which share those columns. Create makes the columns and controllers,
 * Initialize hands the columns over, and Show and Hide then reach both button controllers. The
 * slides go to a third controller, which knows the columns as a left and a right list.
 */
#include "Velkit/MainMenu/MainMenuButtonsController.h"

#include "Velkit/IAP/FullScreenOffer/IAPOfferButtonsController.h"
#include "Velkit/LiveOps/Buttons/LiveOpsButtonsController.h"
#include "Velkit/UI/Widgets/Style.h"

namespace velkit {
namespace {

/// The column hangs from a point on the screen's edge, so that its own position is the same in any window.
ui::Node& AddSide(ui::Node& root, std::string_view name, Anchor corner, float x) {
    auto& hook = ui::Box(root, name).Size(0).At(corner, {x, -568});
    // Pinned by its top, the column grows downwards as buttons are added. At 240 wide around a
    // hook 160 from the edge, it covers 40 to 280 from that edge.
    return ui::Column(hook, {.Gap = space::Wide, .Align = Anchor::Top}).Wide(240).At(Anchor::Top);
}

} // namespace

MainMenuButtonsController& MainMenuButtonsController::Create(Node& page) {
    return Instantiate<MainMenuButtonsController, ui::Node>(page, "SideButtons", [](ui::Node& root, auto& sides) {
        root.Stretch();
        sides._leftContainer = AddSide(root, "Left", Anchor::TopLeft, 160);
        sides._rightContainer = AddSide(root, "Right", Anchor::TopRight, -160);
        sides._liveOpsButtonsController = root.Add<LiveOpsButtonsController>();
        sides._fullScreenOfferButtonsController = root.Add<IAPOfferButtonsController>();
        // The left list comes first here, whereas Initialize passes the right column first.
        sides._buttonsAnimationContoller = root.Add<ButtonsAnimationContoller>(
            std::vector<Ref<Node>>{*sides._leftContainer}, std::vector<Ref<Node>>{*sides._rightContainer});
    });
}

// Needs the containers and controllers that Create sets, since each is dereferenced here.
void MainMenuButtonsController::Initialize() {
    _buttonsAnimationContoller->Intialize();
    _liveOpsButtonsController->Initialize(*_rightContainer, *_leftContainer);
    _fullScreenOfferButtonsController->Initialize(*_rightContainer, *_leftContainer);
}

void MainMenuButtonsController::Show(LoadHomeContextType contextType) {
    _liveOpsButtonsController->Show(contextType);
    _fullScreenOfferButtonsController->Show();
}

void MainMenuButtonsController::Hide() {
    _liveOpsButtonsController->Hide();
    _fullScreenOfferButtonsController->Hide();
}

void MainMenuButtonsController::PlayLiveOpsButtonCollectionAnimations(LoadHomeContextType contextType) {
    _liveOpsButtonsController->PlayButtonCollectionAnimation(contextType);
}

} // namespace velkit
