#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Node.h"

/// Sizes of interface rectangles. They grow about their pivot.
namespace velkit::RectTransformExtensions {

inline float GetHeight(const ui::Node& trans) {
    return trans.Height();
}

inline void SetSize(ui::Node& trans, Vec2 newSize) {
    trans.SetRectSize(newSize);
}

inline void SetWidth(ui::Node& trans, float newSize) {
    trans.SetExtent(ui::Horizontal, newSize);
}

} // namespace velkit::RectTransformExtensions
