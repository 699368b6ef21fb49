/*
 * Steers the home page's view and orders the steps of an arrival. LoadHomeView and ArriveWithSteps
 * each work out whether the page may animate in and pass the answer to Settle, which updates the
 * play button, plays the entrance and then gives the context to the view. ArriveWithSteps shows
 * the page and fills the popup queue before that. The short methods pass their call on to the view
 * through Page() or to the popup queue.
 */
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/MainMenu/BaseMainMenuView.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

namespace velkit {

BaseMainMenuViewSystem& HomePage() {
    return Systems().GameMenuSystem().MainMenuSystem();
}

BaseMainMenuView& BaseMainMenuViewSystem::Page() const {
    return View().As<BaseMainMenuView>();
}

void BaseMainMenuViewSystem::LoadHomeView(const BaseMenuViewData& data) {
    const bool isLevelComplete = data.ContextType == LoadHomeContextType::LevelComplete;
    // Only a win with a meta update waiting holds the entrance back: LevelComplete with
    // CanUpdateMeta() true gives false || false. The meta is not asked at all in other contexts.
    Settle(data.ContextType, !isLevelComplete || !Systems().MetaSystem().CanUpdateMeta());
}

void BaseMainMenuViewSystem::ArriveWithSteps(LoadHomeContextType context, const std::any& model) {
    const bool isLevelComplete = context == LoadHomeContextType::LevelComplete;
    // Settle reaches the view without asking HasView(), so the page has to be shown first.
    Show(model);
    Systems().PopupSystem().SetRewardsQueue(Systems().MetaSystem().MainMenuAnimationsQueue(isLevelComplete), context);
    // Stricter than LoadHomeView: a win gives false whatever the meta answers, and other contexts
    // give true only when no meta update is waiting.
    Settle(context, !isLevelComplete && !Systems().MetaSystem().CanUpdateMeta());
}

void BaseMainMenuViewSystem::Settle(LoadHomeContextType context, bool canAnimateIn) {
    PlayButtonUpdate(context == LoadHomeContextType::LevelComplete);
    // NavHomeClicked skips the entrance even when the caller allows it, but the view still gets
    // its LoadHomeView call below.
    if (canAnimateIn && context != LoadHomeContextType::NavHomeClicked) {
        AnimateInMainMenu();
    }
    Page().LoadHomeView(context);
}

void BaseMainMenuViewSystem::MetaUpgradeCompleted(LoadHomeContextType contextType) {
    AnimateInMainMenu();
    // The flag is true whatever the context is, so the meta is asked for the same steps as after a
    // win.
    Systems().PopupSystem().SetRewardsQueue(Systems().MetaSystem().MainMenuAnimationsQueue(true), contextType);
}

void BaseMainMenuViewSystem::AnimateInMainMenu() {
    // Without a view the entrance is dropped, not put off until there is one.
    if (HasView()) {
        Page().ForceAnimateInMenu();
    }
}

void BaseMainMenuViewSystem::AddPopup(std::deque<PopupEntry> popups) {
    Systems().PopupSystem().AddPopups(std::move(popups));
}

void BaseMainMenuViewSystem::ShowStreak() {
    if (HasView()) {
        Page().ShowStreak();
    }
}

void BaseMainMenuViewSystem::SetBlockerState(bool state) {
    Page().SetBlockerState(state);
}

void BaseMainMenuViewSystem::PlayButtonUpdate(bool isLevelComplete) {
    Page().PlayButtonUpdate(isLevelComplete);
}

void BaseMainMenuViewSystem::SlideInPlayButton() {
    Page().SlideInPlayButton();
}

void BaseMainMenuViewSystem::ForceMoveOut() {
    Page().ForceMoveOut();
}

void BaseMainMenuViewSystem::ForceMoveOutPlayButton() {
    Page().ForceMoveOutPlayButton();
}

void BaseMainMenuViewSystem::PlayMetaAnimation() {
    Page().PlayMetaAnimation();
}

void BaseMainMenuViewSystem::ShowLivesPopup() {
    Page().ShowLivesPopup();
}

void BaseMainMenuViewSystem::UpdateStreak(bool animate) {
    Page().UpdateStreak(animate);
}

void BaseMainMenuViewSystem::PlayButtonsCollectionAnimation(LoadHomeContextType contextType) {
    Page().PlayLiveOpsButtonCollectionAnimations(contextType);
}

void BaseMainMenuViewSystem::UpdateProfileMenuButton(LoadHomeContextType contextType) {
    Page().UpdateProfileMenuButton(contextType);
}

void BaseMainMenuViewSystem::UpdateProfileButtonNotification(LoadHomeContextType contextType) {
    Page().UpdateProfileButtonNotification(contextType);
}

} // namespace velkit
