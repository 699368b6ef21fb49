/*
 * Filters a level record so that the board can be built from it without further checks on its
 * cells. Each find function returns the first fault it meets, or nothing, and the later checks
 * lean on the earlier ones having passed. `Repair` runs them over the arrows and then the tunnels,
 * which compete for cells through one shared set. If no arrow is left, it replaces the board with
 * a tiny one.
 */
#include "puzzle/board/LevelRepair.h"

#include "Velkit/Level/LevelRepairs.h"
#include "puzzle/board/ArrowUtility.h"

#include <algorithm>
#include <set>

namespace puzzle::LevelRepair {
namespace {

constexpr float StandInSeconds = 60;
/// Far beyond any drawing, and few enough that a way off the board is scanned at once.
constexpr int MostCellsAcross = 1000;

Cell Step(int from, int to, const QuivarnLevelData& level) {
    // Working in columns and rows exposes a wrap between rows: on 5 columns, going from cell 4 to
    // cell 5 is a step of (-4, 1), not (1, 0).
    return GridUtility::GetGridTilePosition(to, level.XSize) - GridUtility::GetGridTilePosition(from, level.XSize);
}

Fault FindBodyFault(const ArrowLevelData& body, const QuivarnLevelData& level) {
    // The path check has to pass first, as it guarantees the two cells that are read below.
    if (const Fault fault = FindPathFault(body.Indices, level)) {
        return fault;
    }
    if (ArrowUtility::GetStepDelta(body.Direction) != Step(body.Indices[1], body.Indices[0], level)) {
        return "has a Direction that is not the step from its second cell to its head";
    }
    return std::nullopt;
}

/// The bodies of one arrow may share a cell, as a bidirectional pair does.
std::vector<int> CellsOf(const ArrowLevelData& arrow) {
    std::vector<int> cells = arrow.Indices;
    for (const ArrowLevelData& related : arrow.Mechanic.RelatedArrows) {
        cells.insert(cells.end(), related.Indices.begin(), related.Indices.end());
    }
    return cells;
}

/// Takes all the cells, or none.
Fault Claim(const std::vector<int>& cells, std::set<int>& held) {
    // Only cells held by earlier pieces count; a repeat within `cells` passes. Nothing is inserted
    // until the check is over, so a refused piece blocks no one.
    if (std::ranges::any_of(cells, [&](int cell) { return held.contains(cell); })) {
        return "lies on a cell that is held already";
    }
    held.insert(cells.begin(), cells.end());
    return std::nullopt;
}

} // namespace

Fault FindPathFault(const std::vector<int>& cells, const QuivarnLevelData& level) {
    // The test on `XSize` guards the division. On a board of 5 by 4, cell 19 lies in row 3 and
    // passes, while 20 would lie in row 4 and fails.
    const auto isOnBoard = [&](int cell) { return cell >= 0 && level.XSize > 0 && cell / level.XSize < level.YSize; };
    const auto isJump = [&](int from, int to) {
        const Cell step = Step(from, to, level);
        // Exactly one unit along one axis is allowed, so a diagonal (sum 2) and a repeated cell
        // (sum 0) are both jumps.
        return std::abs(step.X) + std::abs(step.Z) != 1;
    };
    if (cells.size() < 2) {
        return "has fewer than two cells";
    }
    if (!std::ranges::all_of(cells, isOnBoard)) {
        return "has a cell off the board";
    }
    if (std::ranges::adjacent_find(cells, isJump) != cells.end()) {
        return "has cells that are not adjacent";
    }
    return std::nullopt;
}

Fault FindSizeFault(const QuivarnLevelData& level) {
    const auto isSide = [](int cells) { return cells >= 1 && cells <= MostCellsAcross; };
    return isSide(level.XSize) && isSide(level.YSize) ? std::nullopt : Fault("has a side that no board can have");
}

Fault FindArrowFault(const ArrowLevelData& arrow, const QuivarnLevelData& level) {
    if (const Fault fault = FindBodyFault(arrow, level)) {
        return fault;
    }
    const ArrowMechanicType type = arrow.Mechanic.MechanicType;
    if (type == ArrowMechanicType::Bomb && arrow.Mechanic.GeneralPurposeCount < 1) {
        return "is a bomb with no move left on its fuse";
    }
    if (type == ArrowMechanicType::Golden && arrow.Mechanic.GeneralPurposeCount < 0) {
        return "is a golden arrow that would take coins";
    }
    const auto& related = arrow.Mechanic.RelatedArrows;
    if (type != ArrowMechanicType::Twin && type != ArrowMechanicType::Bidirectional) {
        return related.empty() ? std::nullopt : Fault("is not linked, but has a related arrow");
    }
    // The size is tested first, so `related[0]` exists when it is read. Barring a further level of
    // related arrows is what lets `CellsOf` look only one level deep.
    if (related.size() != 1 || !related[0].Mechanic.RelatedArrows.empty()) {
        return "needs exactly one related arrow";
    }
    return FindBodyFault(related[0], level);
}

void Repair(QuivarnLevelData& level, std::string_view name) {
    const auto isLogged = [&](std::string_view piece, Fault fault) {
        if (fault) {
            Log::Error("{}: {} {}, and is left out", name, piece, *fault);
            velkit::NoteLevelRepair(velkit::LevelRepair::PieceLeftOut);
        }
        return fault.has_value();
    };
    if (const Fault fault = FindSizeFault(level)) {
        Log::Error("{}: the board {} ({} by {}), so its pieces are left out", name, *fault, level.XSize, level.YSize);
        velkit::NoteLevelRepair(velkit::LevelRepair::PieceLeftOut);
        level.Arrows.clear();
    }
    std::set<int> held;
    std::erase_if(level.Arrows, [&](const auto& arrow) {
        // Claiming happens only when the arrow has no fault of its own, so a flawed arrow takes no
        // cells and is logged once.
        return isLogged("an arrow", FindArrowFault(arrow, level)) || isLogged("an arrow", Claim(CellsOf(arrow), held));
    });
    // Tunnels come after the arrows, so one that overlaps a kept arrow is the piece to go.
    std::erase_if(level.GridObjects, [&](const auto& tunnel) {
        return isLogged("a tunnel", FindPathFault(tunnel.ObjectIndices, level)) ||
               isLogged("a tunnel", Claim(tunnel.ObjectIndices, held));
    });
    if (level.Arrows.empty()) {
        Log::Error("{}: there is no arrow to play", name);
        velkit::NoteLevelRepair(velkit::LevelRepair::StandIn);
        level.XSize = 2;
        level.YSize = 1;
        // The limits are only ever raised: a time of 45 becomes 60, while 90 stays.
        level.LevelMoves = std::max(level.LevelMoves, 1);
        level.LevelTime = std::max(level.LevelTime, StandInSeconds);
        level.GridObjects.clear();
        // The head is on cell 1 and the tail on cell 0, so the step is (1, 0), which matches
        // Right, and the arrow faces the board's edge with nothing in its way.
        level.Arrows.push_back({.Direction = ArrowDirection::Right, .Indices = {1, 0}});
    }
}

} // namespace puzzle::LevelRepair
