#pragma once

#include "puzzle/Puzzle.h"

#include <vector>

namespace puzzle {

class GridController;
class IGridInputHandler;
struct GridConfigs;

/// Decides which arrow a tap means. The cells around it are tried nearest first, and only a tap
/// close to a blocked arrow may cost a star.
class TapSelection {
public:
    TapSelection(GridController& grid, IGridInputHandler& arrows, const GridConfigs& configs)
        : _grid(grid), _arrows(arrows), _configs(configs) {}

    void Select(Vec3 position);
    /// One pass; true when the tap is spent. With `smartCheck` only an arrow that can leave takes it.
    bool TrySelectingArrow(Vec3 position, float radius, bool smartCheck);

private:
    struct Candidate {
        int TileIndex;
        float SquaredDistance;
    };

    void CollectNearbyTiles(Vec3 position, float radius);

    GridController& _grid;
    IGridInputHandler& _arrows;
    const GridConfigs& _configs;
    std::vector<Candidate> _nearbyTile;
};

} // namespace puzzle
