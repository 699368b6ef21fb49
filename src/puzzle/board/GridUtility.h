#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// A cell of the board by column and row, or a step between two cells.
struct Cell {
    int X = 0;
    int Z = 0;

    bool operator==(const Cell&) const = default;
    Cell operator+(Cell step) const { return {X + step.X, Z + step.Z}; }
    Cell operator-(Cell other) const { return {X - other.X, Z - other.Z}; }
    Cell operator*(int count) const { return {X * count, Z * count}; }

    /// The cell's centre in the world, at the given height.
    Vec3 At(float height) const { return {static_cast<float>(X), height, static_cast<float>(Z)}; }
};

/// Converts between cell indices, cells and world positions. One cell is one world unit.
namespace GridUtility {

inline constexpr float TileHeight = 0.0f;
/// The height of arrows and tunnels.
inline constexpr float PieceHeight = 1.0f;

inline Cell GetGridTilePosition(int tileIndex, int gridColumns) {
    if (gridColumns <= 0) {
        return {};
    }
    return {tileIndex % gridColumns, tileIndex / gridColumns};
}

inline int GetTileIndex(Cell cell, int gridColumns) {
    return cell.Z * gridColumns + cell.X;
}

/// The cell of a position that lies on a cell's centre; fractions are dropped.
inline Cell ToCell(Vec3 position) {
    return {static_cast<int>(position.x), static_cast<int>(position.z)};
}

} // namespace GridUtility

} // namespace puzzle
