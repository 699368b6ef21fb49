#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "puzzle/config/QuivarnLevelData.h"

namespace puzzle {

/// The record of the level being entered or played. Throws when that is a level of another game.
inline const QuivarnLevelData& ActiveLevel() {
    return dynamic_cast<const QuivarnLevelData&>(Systems().LevelSystem().ActiveLevelData());
}

} // namespace puzzle
