/*
 * Keeps the arrows in a map and their cells in a grid. Adding, removing and restoring an arrow
 * update both, so a path can be checked on the grid alone. Whether a path is clear and which
 * arrows block it are answered by the same scan from the head to the edge, with different
 * visitors.
 */
#include "puzzle/tools/VirtualLevelState.h"

#include "puzzle/board/ArrowUtility.h"

#include <algorithm>

namespace puzzle {
namespace {

Cell NearestCell(Vec3 position) {
    return {RoundToInt(position.x), RoundToInt(position.z)};
}

} // namespace

VirtualLevelState::VirtualLevelState(int columns, int rows)
    : _occupancyGrid(rows, std::vector<int>(columns)), _columns(columns), _rows(rows) {}

template <class Visit> bool VirtualLevelState::Scan(Vec3 position, ArrowDirection direction, Visit visit) const {
    const Cell step = ArrowUtility::GetStepDelta(direction);
    // A direction without a step would keep the loop below on one cell for ever.
    if (step == Cell{}) {
        return false;
    }
    const auto isOnBoard = [this](Cell cell) {
        return cell.X >= 0 && cell.X < _columns && cell.Z >= 0 && cell.Z < _rows;
    };
    // Starts one cell past the head, so that the head does not block itself.
    for (Cell cell = NearestCell(position) + step; isOnBoard(cell); cell = cell + step) {
        if (const int held = _occupancyGrid[cell.Z][cell.X]; held != 0 && !visit(held - 1)) {
            return false;
        }
    }
    return true;
}

void VirtualLevelState::AddArrow(int arrowId, const ArrowLevelData& arrowData) {
    const auto added = _arrows.insert_or_assign(arrowId, VirtualArrow(arrowId, arrowData, _columns)).first;
    UpdateOccupancyGrid(added->second, true);
}

bool VirtualLevelState::TryMoveArrow(int arrowId) const {
    const auto found = _arrows.find(arrowId);
    return found != _arrows.end() && found->second.IsActive &&
           IsPathClear(found->second.GetHeadPosition(), found->second.Direction);
}

// An unknown id is ignored. Restoring an arrow writes its id back into its cells, which relies on
// their being free still.
void VirtualLevelState::SetActive(int arrowId, bool isActive) {
    if (const auto found = _arrows.find(arrowId); found != _arrows.end()) {
        found->second.IsActive = isActive;
        UpdateOccupancyGrid(found->second, isActive);
    }
}

bool VirtualLevelState::IsComplete() const {
    return std::ranges::none_of(_arrows, [](const auto& entry) { return entry.second.IsActive; });
}

bool VirtualLevelState::IsPathClear(Vec3 position, ArrowDirection direction) const {
    return Scan(position, direction, [](int) { return false; });
}

std::vector<int> VirtualLevelState::GetArrowDependency(int arrowId) const {
    const VirtualArrow& arrow = _arrows.at(arrowId);
    std::vector<int> ids;
    Scan(arrow.GetHeadPosition(), arrow.Direction, [&](int id) {
        // A bent arrow can cross the line more than once but is listed once. Answering true keeps
        // the scan going to the edge.
        if (std::ranges::count(ids, id) == 0) {
            ids.push_back(id);
        }
        return true;
    });
    return ids;
}

void VirtualLevelState::UpdateOccupancyGrid(const VirtualArrow& arrow, bool add) {
    for (const Vec3& position : arrow.TilePositions) {
        const Cell cell = NearestCell(position);
        // The added one tells arrow 0 from a free cell, and Scan takes it off again. A cell
        // outside the grid makes `at` throw.
        _occupancyGrid.at(cell.Z).at(cell.X) = add ? arrow.ArrowId + 1 : 0;
    }
}

} // namespace puzzle
