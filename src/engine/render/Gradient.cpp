/*
 * Builds stops and blends linearly between the two around a time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient Gradient::Through(const std::vector<Color>& colors) {
    Gradient gradient;
    // At least 1, so a lone colour lands at 0 rather than 0 / 0; three land at 0, 0.5 and 1.
    const float steps = std::max(static_cast<float>(colors.size()) - 1, 1.0f);
    for (const Color& color : colors) {
        gradient.Stops.push_back({static_cast<float>(gradient.Stops.size()) / steps, color});
    }
    return gradient;
}

Gradient Gradient::FadeOut(float from) {
    return {{{from, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}}};
}

Color Gradient::Evaluate(float time) const {
    if (Stops.empty()) {
        return {1, 1, 1, 1};
    }
    // Strictly later, so the divisor below is above zero even where stops share a time.
    const auto after = std::ranges::find_if(Stops, [&](const GradientStop& stop) { return stop.Time > time; });
    if (after == Stops.begin()) {
        return after->Value;
    }
    const GradientStop& before = *(after - 1);
    if (after == Stops.end()) {
        return before.Value;
    }
    return Lerp(before.Value, after->Value, (time - before.Time) / (after->Time - before.Time));
}

} // namespace engine
