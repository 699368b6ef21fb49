#pragma once

#include "puzzle/tools/VirtualArrow.h"

#include <map>

namespace puzzle {

/// The solver's board. It is simpler than the real one: it has no tunnels or linked bodies, and an arrow's own
/// cells block it like any other.
class VirtualLevelState {
public:
    /// By row, then column: 0 for a free cell, else the arrow's id plus one.
    using OccupancyGrid = std::vector<std::vector<int>>;

    VirtualLevelState(int columns, int rows);

    void AddArrow(int arrowId, const ArrowLevelData& arrowData);
    /// Whether the arrow could leave now; nothing moves.
    bool TryMoveArrow(int arrowId) const;
    void ExecuteMove(int arrowId) { SetActive(arrowId, false); }
    void UndoMove(int arrowId) { SetActive(arrowId, true); }
    bool IsComplete() const;
    bool IsPathClear(Vec3 position, ArrowDirection direction) const;
    /// The arrows between this one's head and the edge, nearest first.
    std::vector<int> GetArrowDependency(int arrowId) const;
    const OccupancyGrid& GetGrid() const { return _occupancyGrid; }
    void UpdateOccupancyGrid(const VirtualArrow& arrow, bool add);

private:
    void SetActive(int arrowId, bool isActive);
    /// Calls `visit` with the id on each held cell ahead, while it answers true; says whether it reached the edge.
    template <class Visit> bool Scan(Vec3 position, ArrowDirection direction, Visit visit) const;

    std::map<int, VirtualArrow> _arrows;
    OccupancyGrid _occupancyGrid;
    int _columns;
    int _rows;
};

} // namespace puzzle
