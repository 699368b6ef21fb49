#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// How long the player may idle before a booster's call to action, from the `Range`th call of a level on.
struct BoosterCTADelayData {
    int Range = 0;
    float Duration = 0;

    RECORD_FIELDS(Range, Duration);
};

/// The weight with which a call to action picks a booster.
struct BoosterProbability {
    velkit::BoosterType BoosterType = velkit::BoosterType::None;
    float Probability = 0;

    RECORD_FIELDS(BoosterType, Probability);
};

} // namespace puzzle
