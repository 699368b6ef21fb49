/*
 * Adds the payment of stars to the gate's unlocking: they fly to the seal while its number runs
 * down, and then it opens. BeginUnlock, PlayStarsAnimation and UnlockGateAnimation follow one
 * another through callbacks. _stars mirrors the number on show and is where the countdown starts,
 * so Show has to set it first.
 */
#include "Velkit/Meta/Saga/Map/SagaGateView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Rewards/RewardAnimationData.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

/// Enough for the fullest flight, whatever the gate asks.
constexpr int FlownStars = 150;
constexpr float CountDownSeconds = 1.4f;

} // namespace

void SagaGateView::Show(const SagaGatedLevelButtonViewData& buttonViewData, ISagaGateButton& buttonHandler) {
    Show(buttonViewData.IsGateFillBarActive, buttonHandler);
    UpdateStarsText(buttonViewData.ButtonData.GateRequiredStars);
}

void SagaGateView::ResetGate() {
    BaseSagaGateView::ResetGate();
    // Without this a reused cell would skip its countdown, as AnimateStarsCount returns early
    // while the flag is set.
    _isTextUpdating = false;
}

void SagaGateView::UpdateStarsText(int stars) {
    _stars = stars;
    _starsText->SetText(std::to_string(stars));
}

void SagaGateView::PlayLockWobbleAndShowFtue(const Object& owner, Action onClose) {
    PlayLockWobble();
    const Action close = Bind(owner, std::move(onClose));
    tween::DelayedCall(owner, SagaGatedMetaAnimationConfig::Get().PreInfoViewDelay, [close] {
        Systems().UISystem().ShowView({Views::SagaGateInfoView, close});
    });
}

void SagaGateView::PlayGateUnlockAnimation(Action onAnimationFinished) {
    const Action unlock = [this, onAnimationFinished] { UnlockGateAnimation(onAnimationFinished); };
    // StartUnlock is not triggered here as in the base class. The shaking waits for the flight's
    // first step.
    BeginUnlock([this, unlock] { PlayStarsAnimation(unlock); });
}

void SagaGateView::PlayStarsAnimation(Action onArrived) {
    const auto& config = SagaGatedMetaAnimationConfig::Get();
    SagaHomePage().PlayLevelCurrencyAnimation();
    Systems().RewardAnimationSystem().PlayStarAnimation({
        .Count = FlownStars,
        .StartPos = _refs.Seal->ToWorld({config.StarsHitXOffset, config.StarsHitYOffset, 0}),
        .OnCompleteAnimationCallback = Bind(_animations, std::move(onArrived)),
        .OnStepComplete = Bind(_animations, [this] { AnimateStarsCount(); }),
    });
}

void SagaGateView::AnimateStarsCount() {
    // Called for each step of the flight, but the first call alone starts the shake and countdown;
    // restarting them would make the number stutter.
    if (std::exchange(_isTextUpdating, true)) {
        return;
    }
    _refs.GateAnimator->SetTrigger("StartUnlock");
    // Linear, so a gate of 30 stars shows about 15 after 0.7 s, however many stars are in flight.
    tween::Int(_animations, _stars, 0, CountDownSeconds, [this](int stars) {
        UpdateStarsText(stars);
    }).Ease(Ease::Linear);
}

} // namespace velkit
