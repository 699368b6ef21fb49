#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/contracts/ArrowDirection.h"

#include <span>
#include <vector>

namespace puzzle {

/// The geometry of a tunnel: where it can be entered, where it bends and where it lets out.
/// A view over the tunnel's cell indices, of which there are at least two.
class TunnelPath {
public:
    TunnelPath(std::span<const int> cells, int gridColumns) : _cells(cells), _gridColumns(gridColumns) {}

    bool IsUShape() const { return _cells.size() == 4; }
    bool Contains(int cell) const;

    /// Whether `current` is an open end, reached from outside the tunnel.
    bool IsEntry(int current, int previous) const;
    /// Whether `current` is an open end, reached straight along the tunnel's first leg.
    bool CanEnter(int current, int previous) const;
    /// Whether a way through the three cells follows the tunnel.
    bool CanPass(int current, int previous, int next) const;
    /// The direction in which an arrow must move into the cell; undefined unless it is an open end.
    Direction EntryDirection(int cell) const;

    int ExitCell(int entryCell) const;
    ArrowDirection ExitDirection(int entryCell) const;
    /// The new step when the way bends at `current`, else a zero step.
    Cell Bend(int current, int previous) const;
    /// The step from `current` to `next` when it differs from the step that led to `current`, else a zero step.
    static Cell Bend(int previous, int current, int next, int gridColumns);

    /// The cells' centres in the order in which an arrow entering at `entryCell` passes them.
    std::vector<Vec3> Points(int entryCell) const;
    /// Where the picture stands: on an elbow's corner, or in the middle of a U.
    Vec3 Anchor() const;
    /// The `Rotation` that a level record must give for the picture to match these cells.
    float Rotation() const;

private:
    Cell CellOf(int index) const { return GridUtility::GetGridTilePosition(index, _gridColumns); }
    Cell Step(int from, int to) const { return CellOf(to) - CellOf(from); }
    /// The cell next to an open end, or -1 for any other cell.
    int InnerNeighbour(int cell) const;

    std::span<const int> _cells;
    int _gridColumns;
};

} // namespace puzzle
