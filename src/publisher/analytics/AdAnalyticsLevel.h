#pragma once

#include "engine/Core.h"

namespace publisher {

using namespace engine;

/// Where the ad bridges read the player's level: the highest level unlocked, as the player counts.
/// The game sets it; until it does, the ad events name no level.
namespace AdAnalyticsLevel {

void SetSource(std::function<int()> level);
std::optional<int> Read();

} // namespace AdAnalyticsLevel
} // namespace publisher
