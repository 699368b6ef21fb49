#pragma once

#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velkit {

/// The pass's screen, as its tutorial sees it.
class IBattlePassTutorial {
public:
    virtual ~IBattlePassTutorial() = default;

    virtual void TutorialShown() = 0;
    /// The player has closed the explanation that follows the second step.
    virtual void TutorialStepTwoExecuted() = 0;
    /// The last step was tapped away; the offer comes next.
    virtual void TutorialCompleted() = 0;
};

struct BattlePassFTUEConfigs {
    /// How far a callout's arrow bobs, and the seconds it takes each way.
    float MoveDistance = 36;
    float Duration = 0.5f;
};

/// One callout: a card of words, and an arrow that bobs under what they are about.
class BattlePassFTUEStep : public Component {
public:
    /// Points at `target` from below.
    void AnimateIn(const ui::Node& target);
    void Hide();

    Ref<ui::Graphic> Arrow;
    Ref<ui::Node> Floater;

private:
    BattlePassFTUEConfigs _viewConfigs;
    Scope _motion;
};

struct BattlePassFTUERefs {
    Ref<ui::Graphic> Blocker;
    /// Covers the screen.
    Ref<ui::Button> ContinueButton;
    /// The words of the third callout.
    Ref<AdaptiveText> Step2Text;
    std::array<Ref<BattlePassFTUEStep>, 3> Steps;
};

/// The first visit's walkthrough: claim the free gift, see the bar, see the premium track.
class BattlePassFTUE : public Component {
public:
    /// Sorting orders, over the blocker. Only what lies over the continue button can be tapped itself.
    enum Layer { Shown = 1, Continue, Tappable };

    /// Hidden, and as large as `parent`.
    static BattlePassFTUE& Create(Node& parent);

    void Initialize(IBattlePassTutorial& battlePassTutorial);
    void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs);
    void ActivateTutorial();
    void Deactivate();
    /// The next step, about `target`.
    void ShowTutorialStep(ui::Node& target);

    BattlePassFTUERefs Refs;

private:
    void OnContinueClicked();
    /// Darkens the screen after `delay`, and then lifts `target` out of the dark with its callout.
    void Spotlight(int step, ui::Node& target, float delay);
    void EndSpotlight();

    Ref<IBattlePassTutorial> _battlePassTutorial;
    Ref<ui::Node> _lifted;
    /// How many steps have been shown.
    int _currentStep = 0;
    Scope _motion;
};

} // namespace velkit
