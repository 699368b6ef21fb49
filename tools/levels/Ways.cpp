/*
 * Follows the straight path of a leaving arrow across the board, through tunnels and out of their
 * far ends, and records what it meets. A table from cell to tunnel, built once, tells each step
 * whether it has met one.
 */
#include "levels/Ways.h"

#include "puzzle/board/ArrowUtility.h"
#include "puzzle/board/tunnels/TunnelPath.h"

#include <algorithm>

namespace levels {

Ways::Ways(Grid grid, std::span<const GridObjectLevelData> tunnels)
    : _grid(grid), _tunnels(tunnels.begin(), tunnels.end()), _tunnelAt(grid.Size(), -1) {
    for (int tunnel = 0; tunnel < std::ssize(tunnels); ++tunnel) {
        for (const int cell : tunnels[tunnel].ObjectIndices) {
            _tunnelAt.at(cell) = tunnel;
        }
    }
}

Way Ways::Trace(int head, Cell step) const {
    Way way;
    way.Cells.reserve(_grid.Columns + _grid.Rows);
    // Each tunnel is entered at most once, so the walk ends at the edge or as a ring.
    for (int previous = head, cell; (cell = _grid.Next(previous, step)) >= 0; previous = cell) {
        const int tunnel = _tunnelAt[cell];
        if (tunnel < 0) {
            way.Cells.push_back(cell);
            continue;
        }
        // A tunnel crossed sideways is listed once, however many of its cells are met.
        if (std::ranges::count(way.Across, tunnel) > 0) {
            continue;
        }
        if (std::ranges::count(way.Through, tunnel) > 0) {
            way.IsRing = true;
            break;
        }
        const TunnelPath path(_tunnels[tunnel].ObjectIndices, _grid.Columns);
        if (path.CanEnter(cell, previous)) {
            way.Through.push_back(tunnel);
            step = ArrowUtility::GetStepDelta(path.ExitDirection(cell));
            // The walk resumes from the exit, in the exit's direction.
            cell = path.ExitCell(cell);
        } else {
            way.Across.push_back(tunnel);
        }
    }
    return way;
}

} // namespace levels
