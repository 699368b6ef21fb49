/*
 * Merges repeated points and derives a direction, length and rotation for each segment, so n
 * remaining points give n - 1 entries in each list.
 */
#include "LineRenderer3D/PathData.h"

#include <algorithm>

namespace Ostrel::LineRenderer3D {

void PathData::UpdateData() {
    const auto coincide = [](Vec3 a, Vec3 b) { return Approximately(a, b); };
    positions.erase(std::unique(positions.begin(), positions.end(), coincide), positions.end());
    // The derived lists keep their former contents here, so callers must check the number of
    // positions before they read them.
    if (positions.size() < 2) {
        return;
    }
    const std::size_t segments = positions.size() - 1;
    forwards.resize(segments);
    loopRotations.resize(segments);
    lengths.resize(segments);
    totalLength = 0;

    Vec3 up{};
    for (std::size_t k = 0; k < segments; ++k) {
        const Vec3 step = positions[k + 1] - positions[k];
        lengths[k] = glm::length(step);
        forwards[k] = step / lengths[k];
        totalLength += lengths[k];
        // Carrying the up vector by the least rotation keeps the loops from twisting.
        up = k == 0 ? MathUtils::GetOrthogonal(forwards[0]) : FromToRotation(forwards[k - 1], forwards[k]) * up;
        loopRotations[k] = LookRotation(forwards[k], up);
    }
}

} // namespace Ostrel::LineRenderer3D
