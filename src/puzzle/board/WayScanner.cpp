/*
 * Walks the board from the cell ahead of an arrow's head and tells what blocks the way, where it
 * bends or which tunnels turn it. The scans share _cell, _step and _previous: Advance moves on,
 * while Redirect changes the course and remembers it, so that a ring is noticed. A scan uses this
 * state up, so a scanner serves one scan. FindHit jumps from a tunnel's mouth to its exit, whereas
 * FindTurns and FindTunnels go through it cell by cell.
 */
#include "puzzle/board/WayScanner.h"

#include "puzzle/board/ArrowUtility.h"
#include "puzzle/board/GridController.h"
#include "puzzle/board/tunnels/GridObjectsController.h"

#include <algorithm>

namespace puzzle {

WayScanner::WayScanner(GridController& grid, const GridObjectsController& tunnels, Vec3 head, ArrowDirection heading)
    : _grid(grid), _tunnels(tunnels), _size{grid.Columns(), grid.Rows()}, _cell(GridUtility::ToCell(head)),
      _step(ArrowUtility::GetStepDelta(heading)) {
    // Steps off the head, so a scan starts one cell ahead with the head's own cell as _previous.
    Advance();
}

int WayScanner::FindHit(int arrowId) && {
    int firstMouth = -1;
    for (; IsOnBoard(); Advance()) {
        const int index = Index();
        if (IsBlockedByArrow(arrowId)) {
            return index;
        }
        const int tunnelId = ActiveTunnel();
        if (tunnelId < 0) {
            continue;
        }
        if (!CanEnter(tunnelId)) {
            return index;
        }
        if (firstMouth < 0) {
            firstMouth = index;
        }
        // The jump lands on the exit mouth and the loop's Advance then steps out of it, so the
        // exit cell itself is not tested.
        const Cell exit = GridUtility::ToCell(_tunnels.GetExitPositon(index, tunnelId));
        if (!Redirect(exit, ArrowUtility::GetStepDelta(_tunnels.GetExitDirection(index, tunnelId)))) {
            return firstMouth;
        }
    }
    return -1;
}

ArrowTurnQueue WayScanner::FindTurns(int arrowId) && {
    ArrowTurnQueue turns;
    int lastTunnel = -1;
    int turnIndex = 0;
    for (; IsOnBoard() && !IsBlockedByArrow(arrowId); Advance()) {
        const int tunnelId = ActiveTunnel();
        if (tunnelId < 0) {
            continue;
        }
        // Entry is judged only where the way meets another tunnel; the cells after that belong to
        // the same passage. The bends of each tunnel count from 0.
        if (tunnelId != lastTunnel) {
            if (!CanEnter(tunnelId)) {
                break;
            }
            lastTunnel = tunnelId;
            turnIndex = 0;
        }
        const Cell bend = Bend(tunnelId);
        if (bend == Cell{}) {
            continue;
        }
        if (!Redirect(_cell, bend)) {
            return {};
        }
        turns.push_back({_cell.At(GridUtility::PieceHeight), bend.At(0.0f), tunnelId, turnIndex++});
    }
    return turns;
}

std::vector<int> WayScanner::FindTunnels() && {
    std::vector<int> tunnelIds;
    int inside = -1;
    for (; IsOnBoard(); Advance()) {
        const int tunnelId = ActiveTunnel();
        if (tunnelId < 0) {
            continue;
        }
        const Cell bend = tunnelId == inside || CanEnter(tunnelId) ? Bend(tunnelId) : Cell{};
        inside = tunnelId;
        if (bend == Cell{}) {
            continue;
        }
        if (!Redirect(_cell, bend)) {
            break;
        }
        // A tunnel that bends twice in one passage is listed once, but a way through A, B and A
        // again lists A twice.
        if (tunnelIds.empty() || tunnelIds.back() != tunnelId) {
            tunnelIds.push_back(tunnelId);
        }
    }
    return tunnelIds;
}

bool WayScanner::IsOnBoard() const {
    // A heading outside the enumeration has no step, and would never reach the edge.
    return _step != Cell{} && _cell.X >= 0 && _cell.X < _size.X && _cell.Z >= 0 && _cell.Z < _size.Z;
}

void WayScanner::Advance() {
    _previous = Index();
    _cell = _cell + _step;
}

// A refused call changes nothing. Cell and step are compared together, so crossing the same cell
// in another direction is no ring.
bool WayScanner::Redirect(Cell from, Cell step) {
    const Redirection redirection{from, step};
    if (std::find(_redirections.begin(), _redirections.end(), redirection) != _redirections.end()) {
        return false;
    }
    _redirections.push_back(redirection);
    _cell = from;
    _step = step;
    return true;
}

bool WayScanner::IsBlockedByArrow(int arrowId) const {
    return _grid.GetTileOccupant(Index()) == TileOccupant::Arrow && !_grid.IsHittingSelf(arrowId, Index());
}

int WayScanner::ActiveTunnel() const {
    if (_grid.GetTileOccupant(Index()) != TileOccupant::Tunnel) {
        return -1;
    }
    // On a tunnel's cell this lookup yields the tunnel's id. A used-up tunnel gives -1, so the
    // scans pass over it like an empty cell.
    const int tunnelId = _grid.GetArrowIdByTileIndex(Index());
    return _tunnels.GetTunnelStatus(tunnelId) ? tunnelId : -1;
}

bool WayScanner::CanEnter(int tunnelId) const {
    return _tunnels.CanEnterTunnel(tunnelId, Index(), _previous);
}

Cell WayScanner::Bend(int tunnelId) const {
    return _tunnels.SwitchDirectionWithTunnel(tunnelId, Index(), _previous);
}

} // namespace puzzle
