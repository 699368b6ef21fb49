#pragma once

namespace velkit {

/// The stars a level can earn at best. Saved results, the gates' requirements, the replays' search for a level short
/// of its stars and the level-end badges are all counted on this scale, so it stays fixed even where a mode starts its
/// levels with another `StarsCount()`: changing it would change what every saved result means.
inline constexpr int FullStars = 3;

} // namespace velkit
