#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// The motion of the world list.
struct MetaScrollViewAnimationConfig {
    float SnapOffset = 0;
    float ScrollMultiplier = 1;
    Vec3 AvatarPos{0, 0, 0};
    float CloudAnimationSpeed = 1.2f;
    /// From the start of the clouds to the change behind them, in seconds.
    float CloudActionDelay = 0.8f;
    float FeatherAlpha = 0.9f;
    float BGChangeDuration = 0.6f;
    Ease BGChangeEase = Ease::InCubic;
    /// A locked world's padlock shakes by this much, in degrees.
    Vec3 LockPunch{0, 0, 18};
    float LockPunchDuration = 0.45f;
    int LockPunchVibrato = 8;
    float LockPunchElasticity = 0.6f;

    RECORD_FIELDS(SnapOffset, ScrollMultiplier, AvatarPos, CloudAnimationSpeed, CloudActionDelay, FeatherAlpha,
                  BGChangeDuration, BGChangeEase, LockPunch, LockPunchDuration, LockPunchVibrato, LockPunchElasticity);
};

} // namespace velkit
