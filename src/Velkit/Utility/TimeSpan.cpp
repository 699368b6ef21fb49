/*
 * Builds spans from seconds or from two moments.
 */
#include "Velkit/Utility/TimeSpan.h"

#include <cmath>

namespace velkit {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Longest = 1e12;
    // Clamping first keeps the product within 1e15, which fits 64 bits; NaN becomes zero.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(Clamp(seconds, -Longest, Longest) * 1000));
}

TimeSpan TimeSpan::Between(DateTime from, DateTime to) {
    return TimeSpan(to.EpochMilliseconds() - from.EpochMilliseconds());
}

} // namespace velkit
