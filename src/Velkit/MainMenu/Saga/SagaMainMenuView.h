#pragma once

#include "Velkit/GameplayHud/StarsCurrencyView.h"
#include "Velkit/MainMenu/BaseMainMenuView.h"
#include "Velkit/UI/Widgets/PlayButtonStreakBase.h"
#include "engine/animation/Animator.h"

namespace velkit {

class SagaPlayButton;
struct BaseLevelInfo;

struct SagaMainMenuViewRefs : BaseMainMenuViewRefs {
    Ref<BaseLevelCurrencyView> LevelSystemCurrencyView;
    /// The banner over an opening gate, with the triggers "Show" and "Hide".
    Ref<Animator> ZoneCompleted;
    Ref<PlayButtonStreakBase> StreakBase;
    Ref<ui::Button> ZapStreakInfoButton;
    // Each plays when it is switched on.
    Ref<Node> StreakTitleAnimation;
    Ref<Node> StreakBoltAnimation;
};

/// The home page over a map of levels. Its model is a `SagaMainMenuViewData`.
class SagaMainMenuView : public MainMenuViewWith<SagaMainMenuViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    void LoadHomeView(LoadHomeContextType context) override;
    /// Also while the streak's name, floating up, is short of its full size.
    bool IsEntering() const override;

    void PlayButtonUpdate(bool isLevelComplete) override;
    /// Here it is no step of the popups queue.
    void SlideInPlayButton() override { StartPlayButtonSlide(); }
    void AnimatePlayButton(bool canSlideIn, bool canAnimateDifficulty);
    void ShowStreak() override;
    void UpdateStreak(bool animate) override;

    void UpdateLevelModeCurrency(int stars) { _viewRefs.LevelSystemCurrencyView->Show(stars); }
    void PlayLevelCurrencyAnimation() { _viewRefs.LevelSystemCurrencyView->PlayAnimation(); }
    void ShowZoneCompleted();
    void HideZoneCompleted();

private:
    void Initialize() override;
    void InitializeButtons() override;
    void UpdatePlayButton(const BaseLevelInfo& levelInfo, bool forceUpdate);
    SagaPlayButton& PlayButton() const;

    Scope _streakAnimation;
};

} // namespace velkit
