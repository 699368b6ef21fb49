#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Only the sanitizer build checks a caller's word: the frame budget of a board's growing lines has no room for the
// comparisons it spares, nor their caches for the copies some checks need.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CHECKS_VOUCHED_POINTS 1
#endif
#endif

namespace engine {

/// Whether each count of points that a cache is told lead as it was last given them is checked against a fresh
/// comparison, so that a wrong count fails rather than draws a wrong picture.
#ifdef ENGINE_CHECKS_VOUCHED_POINTS
inline constexpr bool ChecksVouchedPoints = true;
#else
inline constexpr bool ChecksVouchedPoints = false;
#endif

/// Throws an `ArgumentError` unless the first `count` points lead `before` bit for bit. `what` names the cache told.
void CheckLeadingAsBefore(std::span<const Vec3> points, std::span<const Vec3> before, std::size_t count,
                          std::string_view what);

/// What a cache that keeps no copy of the points it was given checks a caller's count against. Where counts are not
/// checked it holds and does nothing, and a member of it marked `[[no_unique_address]]` takes no room.
class VouchedPoints {
public:
#ifdef ENGINE_CHECKS_VOUCHED_POINTS
    /// Checks `count`, which must not reach past the points kept, against the points last kept.
    void Check(std::span<const Vec3> points, std::size_t count, std::string_view what) const {
        CheckLeadingAsBefore(points, _kept, count, what);
    }
    void Keep(std::span<const Vec3> points) { _kept.assign(points.begin(), points.end()); }
    void Clear() { _kept.clear(); }

private:
    std::vector<Vec3> _kept;
#else
    void Check(std::span<const Vec3>, std::size_t, std::string_view) const {}
    void Keep(std::span<const Vec3>) {}
    void Clear() {}
#endif
};

} // namespace engine
