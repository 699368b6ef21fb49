/*
 * Works out where a tunnel can be entered, how it bends and where it ends, from an ordered list of
 * cells whose first and last are the mouths. Nothing here changes the path, and it can be run from
 * either end. The mouth tests rest on InnerNeighbour, while the cells between are found by their
 * position in the list. At least two cells are needed.
 */
#include "puzzle/board/tunnels/TunnelPath.h"

#include "puzzle/board/ArrowUtility.h"

#include <algorithm>

namespace puzzle {

bool TunnelPath::Contains(int cell) const {
    return std::find(_cells.begin(), _cells.end(), cell) != _cells.end();
}

// For the cells {5, 6, 11}, both 5 and 11 give 6, while 6 itself and a cell off the path give -1.
int TunnelPath::InnerNeighbour(int cell) const {
    if (cell == _cells.front()) {
        return _cells[1];
    }
    return cell == _cells.back() ? _cells[_cells.size() - 2] : -1;
}

bool TunnelPath::IsEntry(int current, int previous) const {
    const int inner = InnerNeighbour(current);
    return inner >= 0 && inner != previous;
}

bool TunnelPath::CanEnter(int current, int previous) const {
    const Direction heading = ArrowUtility::GetDirection(Step(previous, current).At(0.0f));
    // A mouth reached from the side passes IsEntry, but only a heading straight into the tunnel
    // gets in.
    return IsEntry(current, previous) && heading == EntryDirection(current);
}

bool TunnelPath::CanPass(int current, int previous, int next) const {
    if (IsEntry(current, previous) && !CanEnter(current, previous)) {
        return false;
    }
    if (const int inner = InnerNeighbour(current); inner >= 0) {
        // At a mouth the way has to go in or come out; merely crossing it is refused.
        return inner == previous || inner == next;
    }
    for (size_t i = 1; i + 1 < _cells.size(); ++i) {
        if (_cells[i] == current) {
            // Either order will do: at 6 in {5, 6, 11}, 5 to 11 and 11 to 5 both pass, but 5 to 7
            // does not.
            return std::minmax(previous, next) == std::minmax(_cells[i - 1], _cells[i + 1]);
        }
    }
    return false;
}

Direction TunnelPath::EntryDirection(int cell) const {
    const int inner = InnerNeighbour(cell);
    return inner < 0 ? Direction::Undefined : ArrowUtility::GetDirection(Step(cell, inner).At(0.0f));
}

int TunnelPath::ExitCell(int entryCell) const {
    // A cell other than the first yields the first, so entryCell has to be a mouth.
    return entryCell == _cells.front() ? _cells.back() : _cells.front();
}

ArrowDirection TunnelPath::ExitDirection(int entryCell) const {
    const int exit = ExitCell(entryCell);
    return ArrowUtility::GetArrowDirection(Step(InnerNeighbour(exit), exit).At(0.0f));
}

Cell TunnelPath::Bend(int current, int previous) const {
    for (size_t i = 1; i + 1 < _cells.size(); ++i) {
        if (_cells[i] == current) {
            const int next = previous == _cells[i - 1] ? _cells[i + 1] : _cells[i - 1];
            return Bend(previous, current, next, _gridColumns);
        }
    }
    return {};
}

Cell TunnelPath::Bend(int previous, int current, int next, int gridColumns) {
    const Cell here = GridUtility::GetGridTilePosition(current, gridColumns);
    const Cell stepIn = here - GridUtility::GetGridTilePosition(previous, gridColumns);
    const Cell stepOut = GridUtility::GetGridTilePosition(next, gridColumns) - here;
    // Zero means straight on. From (0, 0) through (1, 0) to (1, 1) the steps are (1, 0) and (0,
    // 1), so (0, 1) is returned; going on to (2, 0) instead gives zero.
    return stepIn == stepOut ? Cell{} : stepOut;
}

std::vector<Vec3> TunnelPath::Points(int entryCell) const {
    std::vector<Vec3> points;
    for (const int cell : _cells) {
        points.push_back(CellOf(cell).At(GridUtility::PieceHeight));
    }
    if (entryCell != _cells.front()) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

Vec3 TunnelPath::Anchor() const {
    // An elbow is anchored at its corner, a U at the mean of its cells: (0, 1), (0, 0), (1, 0) and
    // (1, 1) give (0.5, 0.5).
    if (!IsUShape()) {
        return CellOf(_cells[1]).At(GridUtility::PieceHeight);
    }
    Vec3 sum{0.0f, 0.0f, 0.0f};
    for (const int cell : _cells) {
        sum += CellOf(cell).At(GridUtility::PieceHeight);
    }
    return sum / static_cast<float>(_cells.size());
}

float TunnelPath::Rotation() const {
    // The two mouths together point up (a U) or up and right (an elbow) when the tunnel is not turned.
    Cell mouths = Step(_cells[1], _cells.front()) + Step(_cells[_cells.size() - 2], _cells.back());
    const Cell unturned = IsUShape() ? Cell{0, 2} : Cell{1, 1};
    // Turns the sum back by quarters and counts them. An elbow's (1, -1) becomes (1, 1) after one,
    // giving 90. In a straight tunnel the mouths cancel out to zero, which never matches, so it
    // gets 0.
    for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
        if (mouths == unturned) {
            return 90.0f * static_cast<float>(quarterTurns);
        }
        mouths = {-mouths.Z, mouths.X};
    }
    return 0.0f;
}

} // namespace puzzle
