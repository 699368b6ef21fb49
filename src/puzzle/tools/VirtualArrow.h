#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/config/ArrowLevelData.h"

namespace puzzle {

/// An arrow on the solver's board.
struct VirtualArrow {
    VirtualArrow(int arrowId, const ArrowLevelData& arrowData, int columns)
        : ArrowId(arrowId), Direction(arrowData.Direction) {
        for (auto index = arrowData.Indices.rbegin(); index != arrowData.Indices.rend(); ++index) {
            TilePositions.push_back(GridUtility::GetGridTilePosition(*index, columns).At(GridUtility::PieceHeight));
        }
    }

    Vec3 GetHeadPosition() const { return TilePositions.at(TilePositions.size() - 1); }

    int ArrowId;
    /// Tail first.
    std::vector<Vec3> TilePositions;
    ArrowDirection Direction;
    /// False once it has left.
    bool IsActive = true;
};

} // namespace puzzle
