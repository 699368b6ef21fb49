#pragma once

#include "engine/core/Record.h"

namespace velkit {

/// How the combo count bounces, fades and shakes. Times are seconds.
struct ComboViewConfigs {
    float FadeDuration = 0.0f;
    float FadeAlpha = 0.0f;
    float ShakeDuration = 0.0f;
    float ShakeStrength = 0.0f;
    int ShakeVibrato = 0;
    float ShakeRandomness = 0.0f;
    /// The bounce grows by the multiplier with each count, up to the maximum.
    float BaseBupScale = 1.0f;
    float MaxBupScale = 1.0f;
    float BupScaleMultiplier = 0.0f;

    RECORD_FIELDS(FadeDuration, FadeAlpha, ShakeDuration, ShakeStrength, ShakeVibrato, ShakeRandomness, BaseBupScale,
                  MaxBupScale, BupScaleMultiplier);
};

} // namespace velkit
