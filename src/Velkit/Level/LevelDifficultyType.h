/*
 * Names the three grades by which levels and their points differ.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(LevelDifficultyType, Normal, Hard, SuperHard);

} // namespace velkit
