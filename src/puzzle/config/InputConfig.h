#pragma once

#include "engine/core/Record.h"

namespace puzzle {

/// What tells a tap from a drag. Distances are screen pixels.
struct InputConfig {
    /// A touch that moves this far from where it began becomes a pan.
    float ThresholdForPanning = 0.0f;
    /// A tap ends nearer than this to where it began.
    float TouchThreshold = 0.0f;
    /// A tap ends sooner than this, in seconds.
    float TapMaxDuration = 0.0f;

    RECORD_FIELDS(ThresholdForPanning, TouchThreshold, TapMaxDuration);
};

} // namespace puzzle
