#pragma once

#include "Velkit/Meta/Saga/Map/SagaFillBar.h"
#include "Velkit/Meta/Saga/MetaSagaButtonState.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

struct SagaLevelButtonRefs {
    Ref<SagaFillBar> FillBar;
    /// Everything that grows when the level is chosen.
    Ref<ui::Node> Medal;
    Ref<BaseButton> Button;
    Ref<Node> ParticlesParent;
    /// The halo of a raised button, and the ground of a lowered one.
    Ref<Node> GoldenBase;
    Ref<Node> WhiteBase;
};

/// A level's round button and the road that leads to it. The chosen level's button is raised.
class BaseSagaLevelButtonView : public ui::ListCell {
public:
    SagaLevelButtonRefs& Refs() { return _refs; }

    virtual void Show(int level, MetaSagaButtonState buttonState);
    /// Makes it look as it did before the level was unlocked.
    virtual void SetLevelForAnimation(bool canHaveFillBar);
    virtual void ApplyTheme(const MainMenuViewThemeConfigs& configs) { _refs.FillBar->ApplyTheme(configs); }
    virtual void ResetState();

    void ActivateLevelButton(bool canAnimate);
    void TryActivateLevelButton(bool canAnimate);
    void DeactivateLevelButton(bool canAnimate);
    bool IsScaledUp() const { return _isScaledUp; }

    /// Shrinks it to nothing, to grow in when the gate below it opens.
    void HideForGrowth();
    Tween GrowIn(Action onComplete);

    void ForceSetFillBar(bool state, bool canHaveFillBar) { _refs.FillBar->Set(state, canHaveFillBar); }
    void PlayFillBarAnimation(Action onComplete);
    void AnimateOutFillBar() { _refs.FillBar->AnimateOut(); }

protected:
    virtual void OnButtonClick() = 0;
    void UpdateButtonsView(MetaSagaButtonState state);

    SagaLevelButtonRefs _refs;
    int _level = 0;
    MetaSagaButtonState _buttonState = MetaSagaButtonState::Locked;

private:
    void SetRaised(bool isRaised, bool canAnimate);
    void SetButtonScale(bool canAnimate);

    Tween _scaleTween;
    bool _isScaledUp = false;
};

/// Draws the button at the middle of `root`, which is a cell's height. It is named "Level" and its number.
void BuildSagaLevelButton(ui::Node& root, SagaLevelButtonRefs& refs);

} // namespace velkit
