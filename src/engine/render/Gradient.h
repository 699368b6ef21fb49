#pragma once

#include "engine/core/Color.h"
#include "engine/core/Record.h"

#include <vector>

namespace engine {

struct GradientStop {
    float Time = 0;
    Color Value{1, 1, 1, 1};

    bool operator==(const GradientStop&) const = default;
    RECORD_FIELDS(Time, Value);
};

/// Colours from time 0 to time 1, with stops in order. With no stops it is white.
struct Gradient {
    std::vector<GradientStop> Stops;

    /// The colours at even steps.
    static Gradient Through(const std::vector<Color>& colors);
    /// White, turning clear between this time and the end.
    static Gradient FadeOut(float from = 0);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
    RECORD_FIELDS(Stops);
};

} // namespace engine
