#pragma once

#include "Velkit/Level/BaseLevelData.h"
#include "puzzle/config/ArrowLevelData.h"
#include "puzzle/config/GridObjectLevelData.h"

#include <vector>

namespace puzzle {

/// A level of the puzzle. Cell `i` lies in column `i % XSize` and row `i / XSize`; row 0 is the bottom one.
struct QuivarnLevelData : velkit::BaseLevelData {
    QuivarnLevelData() { GameType = velkit::GameType::Quivarn; }

    int XSize = 0;
    int YSize = 0;
    float CameraSize = -1.0f;
    /// The cells of the shape the level was generated in; play does not read them.
    std::vector<int> AllIndices;
    std::vector<GridObjectLevelData> GridObjects;
    /// Ids count up from 0 through these, each followed by its related arrows, and then through the tunnels.
    std::vector<ArrowLevelData> Arrows;

    RECORD_FIELDS_WITH_BASE(velkit::BaseLevelData, XSize, YSize, CameraSize, AllIndices, GridObjects, Arrows);
};

} // namespace puzzle
