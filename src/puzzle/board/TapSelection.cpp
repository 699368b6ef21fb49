/*
 * Turns a tap into an attempt to move an arrow near it. Cells within a radius are gathered and
 * sorted by distance, and their owners are tried in that order until one attempt settles the tap.
 * An optional first pass accepts clean exits only; the second pass also lets a close tap count as
 * a wrong move.
 */
#include "puzzle/board/TapSelection.h"

#include "puzzle/board/GridController.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/contracts/IGridInputHandler.h"

#include <algorithm>
#include <cmath>

namespace puzzle {
namespace {

struct Span {
    int First;
    int Last;
};

/// The rows or columns within the radius. Clamped as floats, since the radius is remote and may be huge.
Span SpanAround(float centre, float radius, int count) {
    const auto limit = static_cast<float>(count);
    // The bounds may cross so that a circle off the board gives an empty loop: with 5 columns, a
    // centre of 9 and radius 1 give 5 to 4.
    return {static_cast<int>(std::clamp(std::floor(centre - radius), 0.0f, limit)),
            static_cast<int>(std::clamp(std::ceil(centre + radius), -1.0f, limit - 1.0f))};
}

} // namespace

void TapSelection::Select(Vec3 position) {
    if (_configs.SmartTouchEnabled && TrySelectingArrow(position, _configs.GridSmartTouchRadius, true)) {
        return;
    }
    TrySelectingArrow(position, _configs.GridTouchRadius, false);
}

bool TapSelection::TrySelectingArrow(Vec3 position, float radius, bool smartCheck) {
    CollectNearbyTiles(position, radius);
    for (const Candidate& candidate : _nearbyTile) {
        const int id = _grid.GetArrowIdByTileIndex(candidate.TileIndex);
        if (id < 0) {
            continue;
        }
        // The threshold is compared with a squared distance, so 0.25 would mean half a cell.
        const bool cleanExitOnly = smartCheck || candidate.SquaredDistance > _configs.WrongMoveDistanceThreshold;
        // A failed attempt close to the tap still ends the search; farther away, the next
        // candidate gets its turn.
        if (_arrows.TryExitingArrow(id, cleanExitOnly) || !cleanExitOnly) {
            return true;
        }
    }
    return false;
}

void TapSelection::CollectNearbyTiles(Vec3 position, float radius) {
    _nearbyTile.clear();
    const Span rows = SpanAround(position.z, radius, _grid.Rows());
    const Span columns = SpanAround(position.x, radius, _grid.Columns());
    for (int z = rows.First; z <= rows.Last; ++z) {
        for (int x = columns.First; x <= columns.Last; ++x) {
            const float dx = position.x - static_cast<float>(x);
            const float dz = position.z - static_cast<float>(z);
            const float squaredDistance = dz * dz + dx * dx;
            if (squaredDistance <= radius * radius) {
                _nearbyTile.push_back({z * _grid.Columns() + x, squaredDistance});
            }
        }
    }
    std::sort(_nearbyTile.begin(), _nearbyTile.end(), [](const Candidate& a, const Candidate& b) {
        // The index breaks ties, so a tap midway between cells 6 and 7 tries 6 first each time.
        return std::tie(a.SquaredDistance, a.TileIndex) < std::tie(b.SquaredDistance, b.TileIndex);
    });
}

} // namespace puzzle
