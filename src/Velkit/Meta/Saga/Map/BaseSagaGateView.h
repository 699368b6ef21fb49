#pragma once

#include "Velkit/Meta/Saga/Map/SagaFillBar.h"
#include "Velkit/Meta/Saga/Map/SagaMapContracts.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkit {

struct SagaGateRefs {
    Ref<SagaFillBar> FillBar;
    Ref<ui::Graphic> Blur;
    /// The gate's graphics, which take its taps.
    Ref<ui::Button> GateButton;
    Ref<ui::Image> GateImgLeft;
    Ref<ui::Image> GateImgRight;
    /// Where the wings meet. What is put here goes when the gate opens.
    Ref<ui::Node> Seal;
    Ref<ui::Node> Lock;
    /// Has the triggers "Wobble", "StartUnlock" and "Unlock".
    Ref<Animator> GateAnimator;
};

/// The gate that closes a zone.
class BaseSagaGateView : public Component {
public:
    SagaGateRefs& Refs() { return _refs; }

    virtual void Show(bool isGateFillBarActive, ISagaGateButton& buttonHandler);
    virtual void ApplyTheme(const MainMenuViewThemeConfigs& configs);
    virtual void PlayGateUnlockAnimation(Action onAnimationFinished);
    virtual void ResetGate();

    void SetState(bool state) { GetNode().SetActive(state); }
    void HideView() { SetState(false); }
    void SetBlurState(bool state) { _refs.Blur->SetActive(state); }

    void SetGateForAnimation() { _refs.FillBar->Set(false); }
    void PlayFillBarAnimation(Action onComplete);
    void AnimateOutFillBar() { _refs.FillBar->AnimateOut(); }

    void PlayLockWobble() { _refs.GateAnimator->SetTrigger("Wobble"); }
    void PlayLockWobbleAndShowInfo();
    /// Has the cell say what the gate needs. Taps are ignored for `delay`.
    void ShowGateInfo(float delay, bool gateClicked);

protected:
    /// The gate jumps under the home page's banner; `next` runs a moment later.
    void BeginUnlock(Action next);
    void UnlockGateAnimation(Action onAnimationFinished);

    SagaGateRefs _refs;
    /// Owns what the gate has scheduled, which ends when its cell is shown anew.
    Scope _animations;

private:
    void OnGateClicked();

    Ref<ISagaGateButton> _buttonHandler;
    Tween _gateClickSequence;
    bool _canClickGate = true;
};

/// Draws the gate at the middle of `root`, which is a cell's height. It is named "Gate".
void BuildSagaGate(ui::Node& root, SagaGateRefs& refs);

} // namespace velkit
