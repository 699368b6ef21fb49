#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

#include <vector>

namespace puzzle {

NAMED_ENUM(GridObjectType, Tunnel);

/// One tunnel of a level.
struct GridObjectLevelData {
    GridObjectType Type = GridObjectType::Tunnel;
    /// The tunnel's cells, from one open end to the other: three make an elbow, four a U.
    std::vector<int> ObjectIndices;
    /// How many arrows must pass before the tunnel disappears.
    int DependentArrows = 0;
    /// Degrees clockwise, seen from above; it only turns the picture. At 0 an elbow's arms reach up
    /// and right from its corner, and a U opens upward. `TunnelPath::Rotation` works it out.
    float Rotation = 0.0f;

    RECORD_FIELDS(Type, ObjectIndices, DependentArrows, Rotation);
};

} // namespace puzzle
