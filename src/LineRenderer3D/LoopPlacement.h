#pragma once

#include "LineRenderer3D/PathData.h"
#include "LineRenderer3D/PipeMeshSettings.h"

namespace Ostrel::LineRenderer3D {

/// Where one ring of vertices sits on the path.
struct Loop {
    Vec3 Center;
    Quat Rotation;
    /// The distance along the tube's surface, for texturing.
    float Length = 0;
    /// True for the loops on the path's first and last point.
    bool IsEnd = false;
};

inline int CountLoops(const PathData& path, const PipeMeshSettings& settings) {
    return 2 + settings.nCornerLoops * (static_cast<int>(path.positions.size()) - 2);
}

/// Loop `i` of those around the interior point `k`, which lies `length` along the tube.
Loop PlaceCornerLoop(const PathData& path, const PipeMeshSettings& settings, std::size_t k, int i, float length);

/// Hands every loop of the tube to `write`, from the first point to the last.
template <class Write>
void PlaceLoops(const PathData& path, const PipeMeshSettings& settings, float length, Write write) {
    write(Loop{path.positions.front(), path.loopRotations.front(), length, true});
    float walked = length;
    for (std::size_t k = 1; k + 1 < path.positions.size(); ++k) {
        walked += path.lengths[k - 1];
        for (int i = 0; i < settings.nCornerLoops; ++i) {
            write(PlaceCornerLoop(path, settings, k, i, walked));
        }
    }
    write(Loop{path.positions.back(), path.loopRotations.back(), length + path.totalLength, true});
}

} // namespace Ostrel::LineRenderer3D
