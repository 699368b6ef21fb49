#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/config/QuivarnLevelData.h"

#include <array>

namespace levels {

using namespace puzzle;

/// The step of each `ArrowDirection`, in the enumeration's order.
inline constexpr std::array<Cell, 4> Steps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

/// A board's size, and the arithmetic of its cell indices.
struct Grid {
    int Columns = 0;
    int Rows = 0;

    static Grid Of(const QuivarnLevelData& level) { return {level.XSize, level.YSize}; }

    int Size() const { return Columns * Rows; }
    Cell CellOf(int index) const { return {index % Columns, index / Columns}; }
    /// -1 off the board.
    int IndexOf(Cell cell) const {
        return cell.X >= 0 && cell.X < Columns && cell.Z >= 0 && cell.Z < Rows ? cell.Z * Columns + cell.X : -1;
    }
    /// -1 off the board.
    int Next(int index, Cell step) const { return IndexOf(CellOf(index) + step); }
    Cell Step(int from, int to) const { return CellOf(to) - CellOf(from); }
};

/// An arrow's own body, followed by its related ones.
inline std::vector<const ArrowLevelData*> BodiesOf(const ArrowLevelData& arrow) {
    std::vector<const ArrowLevelData*> bodies{&arrow};
    for (const ArrowLevelData& related : arrow.Mechanic.RelatedArrows) {
        bodies.push_back(&related);
    }
    return bodies;
}

/// For each cell, the position in `Arrows` of the arrow that holds it, or -1.
inline std::vector<int> OwnersOfCells(const QuivarnLevelData& level) {
    std::vector<int> owners(Grid::Of(level).Size(), -1);
    for (int arrow = 0; arrow < std::ssize(level.Arrows); ++arrow) {
        for (const ArrowLevelData* body : BodiesOf(level.Arrows[arrow])) {
            for (const int cell : body->Indices) {
                owners.at(cell) = arrow;
            }
        }
    }
    return owners;
}

} // namespace levels
