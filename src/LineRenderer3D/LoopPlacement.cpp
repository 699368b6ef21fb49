#include "LineRenderer3D/LoopPlacement.h"

namespace Ostrel::LineRenderer3D {

Loop PlaceCornerLoop(const PathData& path, const PipeMeshSettings& settings, std::size_t k, int i, float length) {
    // A single loop sits on the point itself. Several run from one radius before it to one radius past it.
    const int gaps = settings.nCornerLoops - 1;
    const float share = gaps == 0 ? 0.5f : static_cast<float>(i) / static_cast<float>(gaps);
    const float past = settings.radius * (2 * share - 1);
    const Vec3 leg = share <= 0.5f ? path.forwards[k - 1] : path.forwards[k];
    return {path.positions[k] + leg * past, Slerp(path.loopRotations[k - 1], path.loopRotations[k], share),
            length + past};
}

} // namespace Ostrel::LineRenderer3D
