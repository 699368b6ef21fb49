#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// The motion of the bar that leads to the next mechanic. Durations are in seconds.
struct MechanicUnlockProgressViewConfig {
    float fillBarDuration = 1.0f;
    Ease fillBarEase = Ease::Linear;
    /// How far the percentage swells while the bar fills.
    float beatScale = 1.25f;
    Ease percentageTextEase = Ease::Linear;

    float delayBeforeDisplay = 1.0f;
    Vec3 initialScale{0.75f};
    Vec3 containerInitialScale{0.7f};
    float scaleUpDuration = 0.25f;
    Ease scaleUpEase = Ease::OutBack;

    float mechanicImageMoveDuration = 0.5f;
    Ease mechanicImageMoveEase = Ease::OutCubic;
    float defaultMechanicImageX = 379.0f;
    float targetMechanicImageX = 0.0f;
    Ease containerScaleupEase = Ease::OutCubic;
    /// Of the locked look's fading away.
    float fadeInDuration = 0.15f;
    /// Despite its name, the alpha at which the unlocked look ends.
    float fadeOutDuration = 1.0f;

    RECORD_FIELDS(fillBarDuration, fillBarEase, beatScale, percentageTextEase, delayBeforeDisplay, initialScale,
                  containerInitialScale, scaleUpDuration, scaleUpEase, mechanicImageMoveDuration, mechanicImageMoveEase,
                  defaultMechanicImageX, targetMechanicImageX, containerScaleupEase, fadeInDuration, fadeOutDuration);
};

} // namespace velkit
