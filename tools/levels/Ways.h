#pragma once

#include "levels/Grid.h"

#include <span>

namespace levels {

/// What lies between an arrow's head and the board's edge.
struct Way {
    /// Every cell outside the tunnels, nearest first.
    std::vector<int> Cells;
    /// The tunnels it enters by a mouth.
    std::vector<int> Through;
    /// The tunnels it meets from the side, which must be used up before the arrow can leave.
    std::vector<int> Across;
    /// It comes back to a tunnel that it has been through, so the arrow can never leave.
    bool IsRing = false;
};

/// Traces ways on a board whose every tunnel lasts for exactly the arrows that point into it.
/// On such a board no move changes another arrow's way, and so no order of moves can be a dead end.
class Ways {
public:
    Ways(Grid grid, std::span<const GridObjectLevelData> tunnels);

    Way Trace(int head, Cell step) const;

private:
    Grid _grid;
    std::vector<GridObjectLevelData> _tunnels;
    std::vector<int> _tunnelAt;
};

} // namespace levels
