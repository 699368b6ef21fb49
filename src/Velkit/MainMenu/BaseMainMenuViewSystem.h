#pragma once

#include "Velkit/GameMenu/BaseMenuViewSystem.h"
#include "Velkit/PopupsQueue/PopupEntry.h"

#include <deque>

namespace velkit {

class BaseMainMenuView;

/// The home page, as the other systems reach it.
class BaseMainMenuViewSystem : public BaseMenuViewSystem {
public:
    /// Brings the shown page up to date and in. A page that queues its own steps overrides this.
    void LoadHomeView(const BaseMenuViewData& data) override;
    void SetBlockerState(bool state) override;

    /// Animates the page in, and starts the queue with the meta's steps.
    virtual void MetaUpgradeCompleted(LoadHomeContextType contextType);
    virtual void PlayButtonUpdate(bool isLevelComplete);
    virtual void AnimateInMainMenu();
    /// Queues popups; it does not start the queue.
    virtual void AddPopup(std::deque<PopupEntry> popups);

    void SlideInPlayButton();
    void ForceMoveOut();
    void ForceMoveOutPlayButton();
    void PlayMetaAnimation();
    void ShowLivesPopup();
    /// Safe before the page is loaded.
    void ShowStreak();
    void UpdateStreak(bool animate);
    void PlayButtonsCollectionAnimation(LoadHomeContextType contextType);
    void UpdateProfileMenuButton(LoadHomeContextType contextType);
    void UpdateProfileButtonNotification(LoadHomeContextType contextType);

protected:
    explicit BaseMainMenuViewSystem(Views viewType) : BaseMenuViewSystem(GameMenuTypes::MainMenu, viewType) {}

    /// A whole arrival: shows the page with `model`, starts the queue with the meta's steps, and brings the page in
    /// unless a win or the meta has an animation of its own.
    void ArriveWithSteps(LoadHomeContextType context, const std::any& model);

private:
    BaseMainMenuView& Page() const;
    void Settle(LoadHomeContextType context, bool canAnimateIn);
};

/// The game menu's home page.
BaseMainMenuViewSystem& HomePage();

} // namespace velkit
