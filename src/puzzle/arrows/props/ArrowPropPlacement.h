#pragma once

#include "puzzle/arrows/props/IArrowProp.h"

namespace puzzle {

/// Puts a prop's parent in its place on a line of two points or more, tail first, that counts as `length` long.
void PlaceProp(Node& parent, const ArrowPropConfig& config, std::span<const Vec3> line, float length);

} // namespace puzzle
