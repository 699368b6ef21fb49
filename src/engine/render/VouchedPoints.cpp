/*
 * Counts how many leading points match the earlier ones and throws if the caller claimed more. A
 * count beyond the shorter span therefore fails too.
 */
#include "engine/render/VouchedPoints.h"

#include "engine/core/Errors.h"

#include <cstring>
#include <string>

namespace engine {

void CheckLeadingAsBefore(std::span<const Vec3> points, std::span<const Vec3> before, std::size_t count,
                          std::string_view what) {
    const std::size_t common = std::min(points.size(), before.size());
    std::size_t same = 0;
    // Bytes are compared, not values, so 0.0 and -0.0 differ.
    while (same < common && std::memcmp(&points[same], &before[same], sizeof(Vec3)) == 0) {
        ++same;
    }
    if (same < count) {
        throw ArgumentError(std::string(what) + " was told that " + std::to_string(count) +
                            " of its points lead as before, but only " + std::to_string(same) + " do");
    }
}

} // namespace engine
