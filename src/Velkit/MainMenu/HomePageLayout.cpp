#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/MainMenu/BaseMainMenuView.h"
#include "Velkit/MainMenu/MainMenuButtonsController.h"
#include "Velkit/Meta/MetaView.h"
#include "Velkit/Profile/ProfileButton.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

void widgets::HomePageFrame(ui::Node& root, BaseMainMenuViewRefs& refs) {
    refs.MetaView = MetaPanel(root);
    refs.MainMenuButtonsController = MainMenuButtonsController::Create(root);

    // Its position is that of its lower edge, so that it clears the tallest window when it is out. It spans the
    // window, and the profile and the settings keep to its corners however wide it is.
    refs.Header = ui::Box(root, "Header").Dock(ui::Edge::Top, 480).PivotAt(Anchor::Bottom);
    auto& bar = TopBar(*refs.Header).AsRow({.Gap = 40});
    refs.ProfileButton = ProfileButton::Create(bar);
    ui::Spacer(bar);
    refs.LivesPanel = LivesCounter(bar, IAPOfferTriggerContext::MainMenu, 400);
    refs.CurrencyView = CurrencyCounter(bar);
    ui::Spacer(bar);
    refs.SettingsButton = IconButton(bar, "Settings", "icons/gear");

    auto& footer = ui::Box(root, "Footer").Size(0).At(Anchor::Bottom);
    refs.StartButton = BlankButton(footer, "Play", UIColor::Green, {800, 220}).At(0, 540);

    refs.RewardAnimationController =
        RewardAnimator(root, {.Counter = refs.CurrencyView, .BoosterTarget = refs.StartButton});
    refs.Blocker = ui::Box(root, "Blocker").Stretch().Blocking().Hidden();
}

} // namespace velkit
