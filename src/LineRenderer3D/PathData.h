#pragma once

#include "LineRenderer3D/MathUtils.h"

#include <vector>

namespace Ostrel::LineRenderer3D {

/// The points a tube runs through, and what is derived from them for each segment.
struct PathData {
    /// In the tube's local space. The owner fills it.
    std::vector<Vec3> positions;

    std::vector<Vec3> forwards;
    /// Frames that follow the path without twisting around it.
    std::vector<Quat> loopRotations;
    std::vector<float> lengths;
    float totalLength = 0;

    /// Merges coincident neighbours, which have no direction, and recomputes the segments.
    void UpdateData();
};

} // namespace Ostrel::LineRenderer3D
