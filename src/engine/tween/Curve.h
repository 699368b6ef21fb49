#pragma once

#include "engine/core/Record.h"

#include <vector>

namespace engine {

/// A point of a `Curve`, with the slopes at which the curve arrives and leaves.
struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    float OutSlope = 0;

    RECORD_FIELDS(Time, Value, InSlope, OutSlope);
};

/// A smooth function through keys in order of time, for tuning. In a config:
/// `{"Keys": [{"Time": 0, "Value": 0, "OutSlope": 2}, {"Time": 1, "Value": 1}]}`.
struct Curve {
    std::vector<CurveKey> Keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Beyond its ends the curve is flat; with no keys it is 0.
    float Evaluate(float time) const;

    RECORD_FIELDS(Keys);
};

} // namespace engine
