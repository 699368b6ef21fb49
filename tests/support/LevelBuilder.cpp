/*
 * Turns lists of cells into a level record, with each call appending to the same record and
 * returning the builder for the next. Cells become tile indices by the column count given to the
 * constructor, and headings and rotations are worked out from the cells rather than passed in.
 */
#include "support/LevelBuilder.h"

#include "puzzle/board/ArrowUtility.h"
#include "puzzle/board/tunnels/TunnelPath.h"

using namespace puzzle;

LevelBuilder::LevelBuilder(int columns, int rows) {
    _level.XSize = columns;
    _level.YSize = rows;
}

std::vector<int> LevelBuilder::IndicesOf(const Cells& cells) const {
    std::vector<int> indices;
    for (const Cell cell : cells) {
        indices.push_back(GridUtility::GetTileIndex(cell, _level.XSize));
    }
    return indices;
}

// The heading is the step from the second cell to the head: {{2, 0}, {1, 0}} gives (1, 0). Fewer
// than two cells make `at` throw `std::out_of_range`. `count` carries a bomb's moves or a golden
// arrow's coins, and stays 0 for the other kinds.
ArrowLevelData LevelBuilder::Body(const Cells& cells, ArrowMechanicType mechanic, int count) const {
    ArrowLevelData body;
    body.Direction = ArrowUtility::GetArrowDirection(cells.at(0) - cells.at(1));
    body.Indices = IndicesOf(cells);
    body.Mechanic.MechanicType = mechanic;
    body.Mechanic.GeneralPurposeCount = count;
    // Of the kinds built here, bombs, golden arrows and bidirectional ones get the `ThreeD` type.
    const bool isFlat = mechanic == ArrowMechanicType::Simple || mechanic == ArrowMechanicType::Twin;
    body.ArrowType = isFlat ? ArrowType::Simple : ArrowType::ThreeD;
    return body;
}

LevelBuilder& LevelBuilder::Arrow(const Cells& cells, ArrowColorType color) {
    _level.Arrows.push_back(Body(cells, ArrowMechanicType::Simple));
    _level.Arrows.back().ColorType = color;
    return *this;
}

LevelBuilder& LevelBuilder::Bomb(const Cells& cells, int moves) {
    _level.Arrows.push_back(Body(cells, ArrowMechanicType::Bomb, moves));
    return *this;
}

LevelBuilder& LevelBuilder::Golden(const Cells& cells, int coins) {
    _level.Arrows.push_back(Body(cells, ArrowMechanicType::Golden, coins));
    return *this;
}

LevelBuilder& LevelBuilder::Twin(const Cells& first, const Cells& second) {
    return Linked(first, second, ArrowMechanicType::Twin);
}

LevelBuilder& LevelBuilder::Bidirectional(const Cells& first, const Cells& second) {
    return Linked(first, second, ArrowMechanicType::Bidirectional);
}

// The second body is stored among the related arrows of the first, so a pair is one entry in
// `Arrows`. The cells are taken as given: the caller has to end both lists of a bidirectional pair
// with the same cell.
LevelBuilder& LevelBuilder::Linked(const Cells& first, const Cells& second, ArrowMechanicType mechanic) {
    _level.Arrows.push_back(Body(first, mechanic));
    _level.Arrows.back().Mechanic.RelatedArrows.push_back(Body(second, mechanic));
    return *this;
}

LevelBuilder& LevelBuilder::Tunnel(const Cells& cells, int capacity) {
    GridObjectLevelData tunnel;
    tunnel.ObjectIndices = IndicesOf(cells);
    tunnel.DependentArrows = capacity;
    // The rotation is read from the path through the indices, so they have to be filled in first.
    tunnel.Rotation = TunnelPath(tunnel.ObjectIndices, _level.XSize).Rotation();
    _level.GridObjects.push_back(tunnel);
    return *this;
}
