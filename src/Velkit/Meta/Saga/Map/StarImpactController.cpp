/*
 * Answers a landing star with a fast press animation and a short change of scale;
 * PlayDefaultAnimation gives the animator its normal speed back.
 */
#include "Velkit/Meta/Saga/Map/StarImpactController.h"

#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void StarImpactController::PlayImpactAnimation() {
    constexpr float ImpactSpeed = 2.5f;
    _circleButtonPressed.SetAnimatorSpeed(ImpactSpeed);
    _circleButtonPressed.PlayPressedAnimation();
    LevelJumpAnimation();
}

void StarImpactController::PlayDefaultAnimation() {
    _circleButtonPressed.PlayDefaultAnimation();
    _circleButtonPressed.SetAnimatorSpeed(1);
}

void StarImpactController::LevelJumpAnimation() {
    constexpr float StepSeconds = 0.1f;
    // Otherwise two sequences would drive the same scale. The new one takes 0.1 seconds out, 0.1
    // held and 0.1 back.
    _scaleSequence.Kill();
    // It always ends at full size, even when the next star cuts it short.
    _scaleSequence =
        tween::Sequence(*this)
            .Append(tween::Scale(_levelObject, SagaGatedMetaAnimationConfig::Get().StarJumpStart, StepSeconds))
            .AppendInterval(StepSeconds)
            .Append(tween::Scale(_levelObject, 1, StepSeconds));
}

} // namespace velkit
