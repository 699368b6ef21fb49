#pragma once

#include "levels/Recipe.h"

namespace levels {

/// Peels the recipe's shape many times over, and finishes the board that comes nearest to the recipe.
/// The same recipe always gives the same level.
QuivarnLevelData Generate(const Recipe& recipe);

/// Runs the random allocator on a shape, and mends its work: heads are turned along their bodies, and arrows
/// that could never leave are reversed or, failing that, dropped.
QuivarnLevelData Scatter(const Shape& shape, int shortest, int longest, std::uint64_t seed);

} // namespace levels
