/*
 * Runs a zone gate's taps, its requests for info and its unlocking. A tap goes through
 * OnGateClicked to ShowGateInfo, which wobbles the lock and passes the delay to the handler stored
 * by Show, so Show has to come before a tap or an unlock. Unlocking chains BeginUnlock,
 * UnlockGateAnimation and the caller's callback. The waits between them live in _animations, so
 * ResetGate drops the steps still to come.
 */
#include "Velkit/Meta/Saga/Map/BaseSagaGateView.h"

#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float InfoSeconds = 1;

} // namespace

void BaseSagaGateView::Show(bool isGateFillBarActive, ISagaGateButton& buttonHandler) {
    _buttonHandler = buttonHandler;
    _canClickGate = true;
    _refs.GateButton->OnClick.Subscribe(*this, [this] { OnGateClicked(); });
    ResetGate();
    SetState(true);
    _refs.FillBar->Set(isGateFillBarActive);
}

void BaseSagaGateView::ResetGate() {
    _animations.Reset();
    _refs.GateButton->SetLocalScale(1);
    SetBlurState(true);
}

void BaseSagaGateView::ApplyTheme(const MainMenuViewThemeConfigs& configs) {
    _refs.Blur->SetTint(configs.GateBlurColor);
    _refs.GateImgLeft->SetSprite(configs.GateImg);
    _refs.GateImgRight->SetSprite(configs.GateImg);
    _refs.FillBar->ApplyTheme(configs);
}

void BaseSagaGateView::PlayFillBarAnimation(Action onComplete) {
    const auto& config = SagaGatedMetaAnimationConfig::Get();
    _refs.FillBar->PlayFill(config.FillBarDelay, config.FillBarDuration, config.FillBarEase, std::move(onComplete));
}

void BaseSagaGateView::OnGateClicked() {
    // The first tap clears the flag and later ones do nothing until the delayed call in
    // ShowGateInfo sets it again. ResetGate ends that call too, after which Show is what sets the
    // flag.
    if (std::exchange(_canClickGate, false)) {
        ShowGateInfo(InfoSeconds, true);
    }
}

void BaseSagaGateView::PlayLockWobbleAndShowInfo() {
    _canClickGate = true;
    ShowGateInfo(InfoSeconds, false);
}

void BaseSagaGateView::ShowGateInfo(float delay, bool gateClicked) {
    PlayLockWobble();
    // An older call, left running, would let taps through before the new delay is over.
    _gateClickSequence.Kill();
    if (gateClicked) {
        _buttonHandler->OnGateClicked(delay);
    } else {
        _buttonHandler->OnGateFtue(delay);
    }
    _gateClickSequence = tween::DelayedCall(_animations, delay, [this] { _canClickGate = true; });
}

void BaseSagaGateView::PlayGateUnlockAnimation(Action onAnimationFinished) {
    BeginUnlock([this, onAnimationFinished] { UnlockGateAnimation(onAnimationFinished); });
    _refs.GateAnimator->SetTrigger("StartUnlock");
}

void BaseSagaGateView::BeginUnlock(Action next) {
    const auto& config = SagaGatedMetaAnimationConfig::Get();
    // Has to precede the tweens below, which go into the scope that it resets.
    ResetGate();
    SetState(true);
    SagaHomePage().ShowZoneCompleted();
    Node& gate = *_refs.GateButton;
    tween::Sequence(_animations)
        .Append(tween::Scale(gate, config.GateUpScale, config.GateUpScaleDuration).Ease(config.GateScaleUpJump))
        .Append(tween::Scale(gate, config.GateDownScale, config.GateDownScaleDuration).Ease(config.GateScaleDownJump));
    // Timed from the start of the jump, not from its end, since it runs beside the sequence.
    tween::DelayedCall(_animations, config.PreStarBarAnimationDelay, std::move(next));
}

void BaseSagaGateView::UnlockGateAnimation(Action onAnimationFinished) {
    _refs.GateAnimator->SetTrigger("Unlock");
    _buttonHandler->HideLevelButtonView();
    _buttonHandler->GateAnimationPlayed();
    SetBlurState(false);
    tween::DelayedCall(_animations, SagaGatedMetaAnimationConfig::Get().PreGateUnlockDelay, [onAnimationFinished] {
        SagaHomePage().HideZoneCompleted();
        Invoke(onAnimationFinished);
    });
}

} // namespace velkit
