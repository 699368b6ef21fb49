#pragma once

#include <cstdint>

namespace engine::tween {

/// How many times the tweens have begun to be updated: whatever a tween's end brings about comes after a change.
std::int64_t UpdateCount();

} // namespace engine::tween
