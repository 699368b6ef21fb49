/*
 * Runs what the home pages share: showing and hiding their common parts, and sliding the header
 * and play button in and out. Initialize records the resting heights that every later slide
 * returns to. Show prepares the page, while the side buttons wait for LoadHomeView, which knows
 * the context. The ForceMoveOut methods place things outside at once, and MoveIn or
 * SlideInPlayButton brings them back with tweens.
 */
#include "Velkit/MainMenu/BaseMainMenuView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Game/Settings/GameSettingsSystem.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/MainMenu/MainMenuButtonsController.h"
#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/MetaView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Profile/ProfileButton.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

// Places for waiting out of view: the header goes up, the play button down.
const Vec3 HeaderOutPosition{0, 1850, 0};
const Vec3 FooterOutPosition{0, -300, 0};
constexpr float SlideSeconds = 0.5f;
constexpr float PlayButtonDelaySeconds = 0.25f;

Tween SlideTo(ui::Node& node, float height) {
    // OutBack runs a little past the target and settles back. Only the height changes, so the node
    // starts from wherever it is.
    return tween::AnchoredMoveY(node, height, SlideSeconds).Ease(Ease::OutBack);
}

void PutAt(ui::Node& node, Vec3 position) {
    // A slide still running would go on moving the node away from the place it is given here.
    tween::Kill(node);
    node.SetLocalPosition(position);
}

} // namespace

void BaseMainMenuView::Initialize() {
    BaseUIViewController::Initialize();
    const BaseMainMenuViewRefs& refs = RefsBase();
    refs.MainMenuButtonsController->Initialize();
    refs.RewardAnimationController->Initialize();
    refs.ProfileButton->Initialize();
    // Read while the layout is still at rest. After a ForceMoveOut these would be the outside
    // heights, and MoveIn would leave both nodes there.
    _defaultHeaderHeight = refs.Header->AnchoredPosition().y;
    _defaultFooterHeight = refs.StartButton->AnchoredPosition().y;
}

void BaseMainMenuView::InitializeButtons() {
    OnTap(RefsBase().StartButton, [this] { PlayButtonClicked(); });
    OnTap(RefsBase().SettingsButton, [this] { SettingsButtonClicked(); });
}

void BaseMainMenuView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    const BaseMainMenuViewRefs& refs = RefsBase();
    refs.ProfileButton->Show();
    FollowTheme(*this);
    SetBlockerState(false);
    // Paired with RewardAnimationControllerHidden in Hide, so the reward system is told both when
    // this controller appears and when it goes.
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*refs.RewardAnimationController);
    // The page passes itself as the panel's handler, which is where OnLivesRefilled belongs.
    refs.LivesPanel->Show(*this);
    refs.CurrencyView->Show(CurrencyViewData{.IsMainMenu = true, .CanUpdateToLatestCurrency = true});
}

void BaseMainMenuView::Hide() {
    BaseUIViewController::Hide();
    const BaseMainMenuViewRefs& refs = RefsBase();
    refs.MainMenuButtonsController->Hide();
    refs.CurrencyView->Hide();
    refs.LivesPanel->Hide();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*refs.RewardAnimationController);
}

void BaseMainMenuView::LoadHomeView(LoadHomeContextType context) {
    // Kept for derived pages, which can read it after this call.
    _context = context;
    RefsBase().MainMenuButtonsController->Show(context);
}

void BaseMainMenuView::ApplyTheme(ThemeType theme) {
    const ThemeData& data = Systems().ThemeSystem().GetThemeProperty(theme);
    // The theme's colour goes to the meta panel alone; nothing else here is recoloured.
    RefsBase().MetaView->ApplyTheme(data.Get<MainMenuViewThemeConfigs>().MainMenuBgColor);
}

void BaseMainMenuView::OnLivesRefilled() {
    RefsBase().CurrencyView->UpdateCountOnDeduction(Systems().LivesSystem().RefillCost());
}

void BaseMainMenuView::PlayButtonClicked() {
    Systems().AnalyticsSystem().LogUIInteraction("main_menu", "button_clicked", "play_clicked", "full_screen");
    // The tap is logged first, then the meta panel decides what playing means.
    RefsBase().MetaView->PlayButtonClicked();
}

void BaseMainMenuView::SettingsButtonClicked() {
    Systems().GameSettingsSystem().ShowSettingsView();
}

// Does not move anything out first: called while the header is at rest, it has no distance to
// cover. ForceMoveOut before it gives the full slide.
void BaseMainMenuView::MoveIn() {
    RefsBase().MainMenuButtonsController->SlideIn();
    SlideTo(*RefsBase().Header, _defaultHeaderHeight);
    SlideTo(*RefsBase().StartButton, _defaultFooterHeight);
    Systems().GameMenuSystem().MoveIn();
}

void BaseMainMenuView::ForceMoveOut() {
    RefsBase().MainMenuButtonsController->ForceSlideOut();
    PutAt(*RefsBase().Header, HeaderOutPosition);
    ForceMoveOutPlayButton();
}

// Separate from ForceMoveOut so that the play button can wait outside alone, with the header and
// side buttons left in place, until SlideInPlayButton.
void BaseMainMenuView::ForceMoveOutPlayButton() {
    PutAt(*RefsBase().StartButton, FooterOutPosition);
}

void BaseMainMenuView::ForceAnimateInMenu() {
    // Home is shown before it settles, so its header, side buttons and play button slide in after its own entrance.
    EnterWith([this] {
        // Both calls belong in this order: the first stops running slides and sets the starting
        // places, the second starts from them.
        ForceMoveOut();
        MoveIn();
    });
}

void BaseMainMenuView::SlideInPlayButton() {
    // The popups queue's step is taken as the slide starts and handed back when it completes, so
    // the queue moves on only after the button has arrived.
    StartPlayButtonSlide().OnComplete(
        [step = Systems().PopupSystem().StepOut()] { Systems().PopupSystem().ExecutePopupsQueue(step); });
}

Tween BaseMainMenuView::StartPlayButtonSlide() {
    // Stops an earlier slide, so that two tweens do not drive the same button.
    _playButtonTween.Kill();
    // Home has come in by then: the play button's slide after a level's end is its entrance too.
    EnterWith([this] {
        // The button waits 0.25 s and slides for 0.5 s, so it is at rest 0.75 s after the start.
        // It is not placed outside here; ForceMoveOutPlayButton does that beforehand.
        _playButtonTween = SlideTo(*RefsBase().StartButton, _defaultFooterHeight).Delay(PlayButtonDelaySeconds);
    });
    return _playButtonTween;
}

void BaseMainMenuView::PlayMetaAnimation() {
    RefsBase().MetaView->PlayMetaAnimation();
}

void BaseMainMenuView::PlayLiveOpsButtonCollectionAnimations(LoadHomeContextType contextType) {
    RefsBase().MainMenuButtonsController->PlayLiveOpsButtonCollectionAnimations(contextType);
}

void BaseMainMenuView::UpdateProfileMenuButton(LoadHomeContextType contextType) {
    RefsBase().ProfileButton->UpdateProfileMenuButton(contextType);
}

void BaseMainMenuView::UpdateProfileButtonNotification(LoadHomeContextType contextType) {
    RefsBase().ProfileButton->UpdateProfileButtonNotification(contextType);
}

} // namespace velkit
