/*
 * Evaluates a piecewise cubic Hermite curve through time-ordered keys.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero, so they get flat slopes.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    // Strictly later, so the span below cannot be zero.
    const auto next = std::ranges::find_if(Keys, [time](const auto& key) { return key.Time > time; });
    if (next == Keys.begin() || next == Keys.end()) {
        return next == Keys.end() ? Keys.back().Value : next->Value;
    }
    const CurveKey& last = *(next - 1);
    const float span = next->Time - last.Time;
    const float t = (time - last.Time) / span;
    // The slopes' share, zero at both keys. From 0 to 1 over one second with slopes 2 and 0,
    // halfway adds 0.25 to 0.5.
    const float bend = t * (1 - t) * ((1 - t) * last.OutSlope - t * next->InSlope);
    return std::lerp(last.Value, next->Value, t * t * (3 - 2 * t)) + bend * span;
}

} // namespace engine
