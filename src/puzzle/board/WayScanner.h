#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowTurns.h"

#include <vector>

namespace puzzle {

class GridController;
class GridObjectsController;

/// The exit rule: follows the way ahead of an arrow's head, through tunnels, to the board's edge.
///
/// Tunnels can lead a way round in a ring. Such an arrow can never leave, so it is blocked at the
/// mouth of the first tunnel.
class WayScanner {
public:
    WayScanner(GridController& grid, const GridObjectsController& tunnels, Vec3 head, ArrowDirection heading);

    /// The first blocking cell, or -1 when the way is free.
    int FindHit(int arrowId) &&;
    /// The bends up to the first blocking cell.
    ArrowTurnQueue FindTurns(int arrowId) &&;
    /// The tunnels in which the way turns. Only the edge ends this scan, since an erased arrow uses
    /// up its tunnels whatever lies before them.
    std::vector<int> FindTunnels() &&;

private:
    struct Redirection {
        Cell From;
        Cell Step;

        bool operator==(const Redirection&) const = default;
    };

    bool IsOnBoard() const;
    int Index() const { return GridUtility::GetTileIndex(_cell, _size.X); }
    void Advance();
    /// Sends the way on from `from`; false when it has been sent that way before, closing a ring.
    bool Redirect(Cell from, Cell step);

    bool IsBlockedByArrow(int arrowId) const;
    /// The tunnel on this cell if it has capacity left, else -1.
    int ActiveTunnel() const;
    bool CanEnter(int tunnelId) const;
    Cell Bend(int tunnelId) const;

    GridController& _grid;
    const GridObjectsController& _tunnels;
    Cell _size;
    Cell _cell;
    Cell _step;
    int _previous = -1;
    std::vector<Redirection> _redirections;
};

} // namespace puzzle
