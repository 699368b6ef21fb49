#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "Velkit/Theme/IThemeState.h"
#include "puzzle/board/TapSelection.h"
#include "puzzle/board/Tile.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/contracts/IArrowSelectionHandler.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace puzzle {

class GridAnimations;
class GridObjectsController;
class IGridInputHandler;
class WayScanner;
struct ArrowLevelData;
struct GridConfigs;
struct GridObjectLevelData;
struct QuivarnLevelData;

/// The board: knows which arrow or tunnel holds each cell, and answers the arrows' questions about
/// the way ahead.
class GridController : public Component, public IArrowGridHandler, public IArrowSelectionHandler, public IThemeState {
public:
    GridController();
    ~GridController() override;

    void Initialize(IGridInputHandler& gridInputHandler);
    /// Builds the board of the level system's active level.
    void LoadGame();
    void UnLoadGame() { ResetPool(); }
    void ResetPool();
    void UpdateGrid();
    void ResetGridOnLevelComplete() { _themeRoutine.Reset(); }

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    /// Null for a cell that the level does not cover.
    Tile* GetTile(int tileIndex) const;
    /// The cells of every arrow that still holds them, head first.
    const std::map<int, std::vector<int>>& IndicesByArrowId() const { return _indicesByArrowId; }
    GridObjectsController& GridObjects() const { return *_gridObjectsController; }
    /// Whether the cell belongs to any body of the arrow that owns `arrowId`.
    bool IsHittingSelf(int arrowId, int tileIndex) const;
    bool CanPassThroughTunnel(int id, int prevId, int nextId);

    void ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection direction) override;
    void ForceRemoveFromGrid(int arrowId, Vec3 headPosition, ArrowDirection direction) override;
    void SnapshotTunnels() override;
    void RevertTunnelsToSnapshot() override;
    bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    Vec3 GetHitPosition(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    int GetHitIndex(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    void PlayLevelCompleteAnimation() override;
    void StopLevelCompleteAnimation() override;
    Vec2 GetGridSize() override;
    int GetArrowIdByTileIndex(int tileIndex) override;
    Vec3 GetAheadPosition(int stepCount, Vec3 headPosition, ArrowDirection arrowDirection) override;
    std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) override;
    void UpdateGridOnArrowErased() override;
    void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) override;
    void ArrowHitImpact(int hitId) override;
    void RemoveTunnelIndices(int tunnelId) override;
    Vec3 GetPositionByTileIndex(int tileIndex) override;
    TileOccupant GetTileOccupant(int tileIndex) override;

    void OnArrowSelectionAttempt(Vec3 position) override;
    void ApplyTheme(ThemeType theme) override;

private:
    void StartGridGeneration(const QuivarnLevelData& level);
    void GenerateTiles(const ArrowLevelData& arrow);
    void GenerateTilesUnderGridObjects(const GridObjectLevelData& object);
    /// False when the cell already has an owner.
    bool TryAddTile(int tileIndex, int id);
    void ReleaseTiles(int arrowId);
    WayScanner Scan(Vec3 headPosition, ArrowDirection direction);
    Routine RecolorTiles();

    const GridConfigs* _configs = nullptr;
    Ref<GridAnimations> _gridAnimations;
    Ref<IGridInputHandler> _gridInputHandler;
    std::optional<Pool<Tile>> _tilesPool;
    std::optional<TapSelection> _tapSelection;
    std::unique_ptr<GridObjectsController> _gridObjectsController;
    Scope _themeRoutine;

    int _columns = 0;
    int _rows = 0;
    int _nextId = 0;
    /// In the order they were laid.
    std::vector<Tile*> _tiles;
    std::unordered_map<int, Tile*> _tilesDict;
    std::map<int, std::vector<int>> _indicesByArrowId;
    std::map<int, int> _tunnelByIndices;
    /// Arrows that used up their tunnels when a booster claimed them, and must not again as they leave.
    std::set<int> _arrowsChargedForTunnels;
    std::set<int> _arrowsChargedAtSnapshot;
};

} // namespace puzzle
