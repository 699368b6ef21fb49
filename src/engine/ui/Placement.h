#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

/// An axis, usable as an index into a vector.
enum Axis { Horizontal = 0, Vertical = 1 };

/// Nine points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

enum class Edge { Left, Top, Right, Bottom };

/// The anchor as a fraction of its rectangle, (0, 0) being the bottom left.
inline Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return Vec2(column, row) * 0.5f;
}

/// Distances inward from four edges: `64`, `{64, 32}` (sides, ends) or `{left, top, right, bottom}`.
struct Insets {
    float Left, Top, Right, Bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 BottomLeft() const { return {Left, Bottom}; }
    Vec2 TopRight() const { return {Right, Top}; }
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }

    bool operator==(const Insets&) const = default;
};

} // namespace engine::ui
