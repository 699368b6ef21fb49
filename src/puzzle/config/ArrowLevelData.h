#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/config/ArrowColorType.h"
#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowType.h"

#include <vector>

namespace puzzle {

struct ArrowLevelData;

/// What makes an arrow more than a simple one.
struct ArrowMechanicsData {
    ArrowMechanicType MechanicType = ArrowMechanicType::Simple;
    /// The further bodies of a linked arrow.
    std::vector<ArrowLevelData> RelatedArrows;
    /// A bomb's starting moves, or a golden arrow's coins.
    int GeneralPurposeCount = 0;

    RECORD_FIELDS(MechanicType, RelatedArrows, GeneralPurposeCount);
};

/// One arrow of a level.
struct ArrowLevelData {
    ArrowDirection Direction = ArrowDirection::Left;
    /// The arrow's cells, head first.
    std::vector<int> Indices;
    ArrowMechanicsData Mechanic;
    puzzle::ArrowType ArrowType = puzzle::ArrowType::Simple;
    /// Carried for the level tools; play colours an arrow by `ColorType`.
    engine::Color Color{};
    ArrowColorType ColorType = ArrowColorType::Default;

    RECORD_FIELDS(Direction, Indices, Mechanic, ArrowType, Color, ColorType);
};

} // namespace puzzle
