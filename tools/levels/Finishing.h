#pragma once

#include "levels/Dependencies.h"
#include "levels/Shape.h"

namespace levels {

/// Turns buried simple arrows into bombs, with fuses that let all be defused, shortest first, with moves to spare.
void AddBombs(QuivarnLevelData& level, const Dependencies& dependencies, int count, LevelDifficultyType difficulty,
              Random& random);
void AddGoldens(QuivarnLevelData& level, int count, Random& random);

/// Colours the arrows, shuffles them so that their order gives nothing away, and sets the limits and rewards.
void Finish(QuivarnLevelData& level, const Shape& shape, LevelDifficultyType difficulty, Random& random);

} // namespace levels
