#pragma once

#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowTurns.h"
#include "puzzle/contracts/TileOccupant.h"

#include <vector>

namespace puzzle {

/// The board as the arrows see it. Head positions are truncated to whole cells, and every look
/// ahead starts one cell from the head.
class IArrowGridHandler {
public:
    virtual ~IArrowGridHandler() = default;

    /// Frees the arrow's cells and takes one capacity from each tunnel its way turns in. An arrow
    /// that has already given up its cells changes nothing.
    virtual void ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection direction) = 0;
    /// The same, for an arrow that a booster has claimed and will send out later.
    virtual void ForceRemoveFromGrid(int arrowId, Vec3 headPosition, ArrowDirection direction) = 0;
    virtual void SnapshotTunnels() = 0;
    /// Gives back the capacity taken since the snapshot; those arrows pay again when they exit.
    virtual void RevertTunnelsToSnapshot() = 0;

    virtual bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    /// The centre of the first blocking cell. Only meaningful when the path is blocked.
    virtual Vec3 GetHitPosition(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    /// The first blocking cell, or -1 when the way is free.
    virtual int GetHitIndex(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;

    virtual void PlayLevelCompleteAnimation() = 0;
    virtual void StopLevelCompleteAnimation() = 0;

    /// Columns and rows.
    virtual Vec2 GetGridSize() = 0;
    /// The arrow or tunnel that holds the cell, or -1.
    virtual int GetArrowIdByTileIndex(int tileIndex) = 0;
    virtual Vec3 GetAheadPosition(int stepCount, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    /// The bends of the way out, then a point far along its last leg.
    virtual std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    /// The tunnels in which the way out turns, whatever arrows lie on it.
    virtual std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) = 0;

    /// Pops the tunnels whose last capacity went to an erased arrow.
    virtual void UpdateGridOnArrowErased() = 0;
    virtual void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) = 0;
    /// An arrow has bumped into the cell `hitId`.
    virtual void ArrowHitImpact(int hitId) = 0;
    /// Frees the cells of a tunnel that has disappeared.
    virtual void RemoveTunnelIndices(int tunnelId) = 0;
    /// The cell's centre at the arrows' height.
    virtual Vec3 GetPositionByTileIndex(int tileIndex) = 0;
    virtual TileOccupant GetTileOccupant(int tileIndex) = 0;
};

} // namespace puzzle
