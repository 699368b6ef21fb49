/*
 * Keeps track of who owns each cell of the board and answers movement queries from that. Loading
 * takes an id from one counter for each arrow body and tunnel, and lays pooled tiles that lead
 * from a cell back to its owner. Questions about the way ahead go to a scanner built for that one
 * query, while exits charge tunnels and release cells. `Initialize` must come before loading,
 * because even the reset at the start of a load uses the pool and helpers it creates.
 */
#include "puzzle/board/GridController.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/board/WayScanner.h"
#include "puzzle/board/tunnels/GridObjectsController.h"
#include "puzzle/config/ActiveLevel.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/contracts/IGridInputHandler.h"
#include "puzzle/render/effects/GridAnimations.h"

namespace puzzle {
namespace {

constexpr size_t TilesRecoloredPerFrame = 200;

} // namespace

GridController::GridController() = default;
GridController::~GridController() = default;

void GridController::Initialize(IGridInputHandler& gridInputHandler) {
    _configs = &Configs::GameConfigs().GridConfigs();
    _gridAnimations = GetNode().Add<GridAnimations>();
    _gridAnimations->Initialize(*_configs);
    _gridInputHandler = &gridInputHandler;
    _tapSelection.emplace(*this, gridInputHandler, *_configs);
    _tilesPool.emplace(GetNode().AddChild("Tiles"), Tile::Create, _configs->InitialPoolSize, _configs->MaxPoolSize);
    _gridObjectsController =
        std::make_unique<GridObjectsController>(*this, GetNode().AddChild("Tunnels"), _configs->GridObjectsConfig);
}

void GridController::LoadGame() {
    ResetPool();
    const QuivarnLevelData& level = ActiveLevel();
    _gridObjectsController->Initialize(level.XSize, level.YSize);
    StartGridGeneration(level);
    // Subscribing comes last, so a theme change finds the full set of tiles.
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
}

void GridController::ResetPool() {
    // The recolouring routine walks `_tiles` across frames, so it has to stop before the tiles go
    // back to the pool and the list is cleared.
    _themeRoutine.Reset();
    // A wave left running would shrink these tiles under the next level.
    _gridAnimations->StopLevelCompleteAnimation();
    _gridObjectsController->ResetTunnelsPool();
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
    _tilesPool->Reset();
    _tiles.clear();
    _tilesDict.clear();
    _nextId = 0;
    _indicesByArrowId.clear();
    _tunnelByIndices.clear();
    _arrowsChargedForTunnels.clear();
}

void GridController::UpdateGrid() {
    _gridAnimations->AnimateGrid();
}

void GridController::StartGridGeneration(const QuivarnLevelData& level) {
    _columns = level.XSize;
    _rows = level.YSize;
    // Arrows are laid before tunnels, so on a shared cell the arrow keeps the tile and the
    // tunnel's claim is refused.
    for (const ArrowLevelData& arrow : level.Arrows) {
        GenerateTiles(arrow);
    }
    for (const GridObjectLevelData& object : level.GridObjects) {
        GenerateTilesUnderGridObjects(object);
    }
}

void GridController::GenerateTiles(const ArrowLevelData& arrow) {
    // Ids follow the order of the level data, with related bodies numbered straight after their
    // arrow: a twin that takes 0 and 1 is followed by arrow 2. An arrow without cells still uses
    // up an id.
    const int id = _nextId++;
    for (const int cell : arrow.Indices) {
        // A refusal is ignored on purpose of the lookup below: a cell shared by two bodies is
        // listed for both, but its tile carries the id of the body laid first.
        TryAddTile(cell, id);
    }
    if (!arrow.Indices.empty()) {
        _indicesByArrowId[id] = arrow.Indices;
    }
    for (const ArrowLevelData& related : arrow.Mechanic.RelatedArrows) {
        GenerateTiles(related);
    }
}

void GridController::GenerateTilesUnderGridObjects(const GridObjectLevelData& object) {
    const int id = _nextId++;
    // The tunnel controller gets the same id as the tiles, so an id read from a cell can be handed
    // straight to it.
    _gridObjectsController->GenerateObject(object, id);
    for (const int cell : object.ObjectIndices) {
        if (TryAddTile(cell, id)) {
            _tunnelByIndices[cell] = id;
        } else {
            Log::Error("tileIndex repeat.  {}", cell);
        }
    }
}

bool GridController::TryAddTile(int tileIndex, int id) {
    if (_tilesDict.contains(tileIndex)) {
        return false;
    }
    Tile& tile = _tilesPool->Get();
    // Pooled tiles may come back shrunk by the level-complete wave, so the scale is restored on
    // each reuse.
    tile.GetNode().SetLocalScale(Vec3(1.0f));
    tile.Initialize(_columns, tileIndex, id);
    _tiles.push_back(&tile);
    _tilesDict[tileIndex] = &tile;
    return true;
}

Tile* GridController::GetTile(int tileIndex) const {
    const auto found = _tilesDict.find(tileIndex);
    return found == _tilesDict.end() ? nullptr : found->second;
}

int GridController::GetArrowIdByTileIndex(int tileIndex) {
    const Tile* tile = GetTile(tileIndex);
    return tile ? tile->AssignedId() : -1;
}

TileOccupant GridController::GetTileOccupant(int tileIndex) {
    const int id = GetArrowIdByTileIndex(tileIndex);
    if (id < 0) {
        return TileOccupant::None;
    }
    // The tile's id alone does not tell an arrow from a tunnel. Both draw on one counter, so an id
    // found among the arrows cannot also be a tunnel's.
    if (_indicesByArrowId.contains(id)) {
        return TileOccupant::Arrow;
    }
    return _tunnelByIndices.contains(tileIndex) ? TileOccupant::Tunnel : TileOccupant::None;
}

bool GridController::IsHittingSelf(int arrowId, int tileIndex) const {
    // The input handler supplies the ids of the bodies that belong together; a body that has
    // already released its cells has no entry and cannot be hit.
    for (const int id : _gridInputHandler->GetArrowIds(arrowId)) {
        const auto body = _indicesByArrowId.find(id);
        if (body != _indicesByArrowId.end() && std::count(body->second.begin(), body->second.end(), tileIndex) > 0) {
            return true;
        }
    }
    return false;
}

Vec2 GridController::GetGridSize() {
    return {static_cast<float>(_columns), static_cast<float>(_rows)};
}

Vec3 GridController::GetPositionByTileIndex(int tileIndex) {
    return GridUtility::GetGridTilePosition(tileIndex, _columns).At(GridUtility::PieceHeight);
}

void GridController::ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection direction) {
    // Erasing doubles as the test: zero means that the arrow has not paid yet, so the tunnels on
    // its way are updated now. Otherwise the mark is used up and only the cells are left to
    // release.
    if (_arrowsChargedForTunnels.erase(arrowId) == 0) {
        _gridObjectsController->UpdateTunnel(GetAllDependentTunnels(headPosition, direction));
    }
    ReleaseTiles(arrowId);
}

void GridController::ForceRemoveFromGrid(int arrowId, Vec3 headPosition, ArrowDirection direction) {
    // The mark must be set after this call, since `ArrowExited` would consume it and skip the
    // charge. For arrow 4, this call charges the tunnels and frees the cells, then 4 is marked;
    // when it later exits, the mark is erased, nothing is charged again, and `ReleaseTiles` finds
    // no entry.
    ArrowExited(arrowId, headPosition, direction);
    _arrowsChargedForTunnels.insert(arrowId);
}

void GridController::ReleaseTiles(int arrowId) {
    const auto body = _indicesByArrowId.find(arrowId);
    if (body == _indicesByArrowId.end()) {
        return;
    }
    for (const int cell : body->second) {
        // The lookup cannot miss, because `GenerateTiles` either laid a tile on each listed cell
        // or found one there.
        _tilesDict.at(cell)->ReleaseTile();
    }
    _indicesByArrowId.erase(body);
}

void GridController::SnapshotTunnels() {
    _gridObjectsController->SnapshotTunnels();
    // The marks are saved along with the tunnels, so that after a revert an arrow's charge and its
    // tunnels' state still agree.
    _arrowsChargedAtSnapshot = _arrowsChargedForTunnels;
}

void GridController::RevertTunnelsToSnapshot() {
    _gridObjectsController->RevertTunnelsToSnapshot();
    // The exchange empties the saved set, so each revert needs a snapshot of its own.
    _arrowsChargedForTunnels = std::exchange(_arrowsChargedAtSnapshot, {});
}

WayScanner GridController::Scan(Vec3 headPosition, ArrowDirection direction) {
    return {*this, *_gridObjectsController, headPosition, direction};
}

bool GridController::IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return GetHitIndex(arrowId, headPosition, arrowDirection) < 0;
}

int GridController::GetHitIndex(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return Scan(headPosition, arrowDirection).FindHit(arrowId);
}

Vec3 GridController::GetHitPosition(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    // The result has meaning only when something is hit. With no hit the index is negative: -1 on
    // 5 columns gives column -1, row 0, which is off the board.
    const int hit = GetHitIndex(arrowId, headPosition, arrowDirection);
    return GridUtility::GetGridTilePosition(hit, _columns).At(GridUtility::TileHeight);
}

Vec3 GridController::GetAheadPosition(int stepCount, Vec3 headPosition, ArrowDirection arrowDirection) {
    // The result is not limited to the board. Two steps Up from (3, 1, 2) give (3, 0, 4), however
    // many rows there are.
    const Cell ahead = GridUtility::ToCell(headPosition) + ArrowUtility::GetStepDelta(arrowDirection) * stepCount;
    return ahead.At(GridUtility::TileHeight);
}

ArrowTurnQueue GridController::GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return Scan(headPosition, arrowDirection).FindTurns(arrowId);
}

std::vector<int> GridController::GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) {
    return Scan(headPosition, arrowDirection).FindTunnels();
}

std::vector<Vec3> GridController::GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    const ArrowConfigs& configs = Configs::GameConfigs().ArrowConfigs();
    // Each turn closes one leg and starts the next, so the list holds the turns and then a final
    // point beyond the last one. The head's own cell is not included; a way without turns yields
    // just the final point, measured from that cell.
    Vec3 legStart = GridUtility::ToCell(headPosition).At(configs.ArrowPathYPosition);
    Vec3 legDirection = ArrowUtility::GetStepDelta(arrowDirection).At(0.0f);
    std::vector<Vec3> points;
    for (const ArrowTurns& turn : GetArrowPathData(arrowId, headPosition, arrowDirection)) {
        legStart = {turn.TurnPosition.x, configs.ArrowPathYPosition, turn.TurnPosition.z};
        legDirection = turn.NewDirection;
        points.push_back(legStart);
    }
    points.push_back(legStart + legDirection * configs.ArrowPathFinalPointOffset);
    return points;
}

bool GridController::CanPassThroughTunnel(int id, int prevId, int nextId) {
    // `id` is a cell index here; the tunnel's id is read from the tile on it. `CanPass` is asked
    // only once the tunnel is reported as occupied.
    const int tunnelId = GetArrowIdByTileIndex(id);
    return _gridObjectsController->IsTunnelOccupied(tunnelId) &&
           _gridObjectsController->CanPass(tunnelId, id, prevId, nextId);
}

void GridController::UpdateGridOnArrowErased() {
    _gridObjectsController->UpdateTunnels();
}

void GridController::PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) {
    _gridObjectsController->PlayTunnelBupEffect(turnData, tunnelHitPos, isExitSuccess);
}

void GridController::ArrowHitImpact(int hitId) {
    // `hitId` is a cell index, which is translated into the id of the cell's owner.
    _gridObjectsController->ObjectHitImpact(GetArrowIdByTileIndex(hitId));
}

void GridController::RemoveTunnelIndices(int tunnelId) {
    // The predicate also releases the tile, which works because it runs once for each entry. Tile
    // and entry go together, so the cell stops counting as a tunnel.
    std::erase_if(_tunnelByIndices, [&](const auto& entry) {
        const auto& [cell, id] = entry;
        if (id == tunnelId) {
            _tilesDict.at(cell)->ReleaseTile();
        }
        return id == tunnelId;
    });
}

void GridController::PlayLevelCompleteAnimation() {
    // Stops any recolouring first, so that it does not run alongside the wave on the same tiles.
    ResetGridOnLevelComplete();
    Vec3 centre{0.0f};
    for (const Tile* tile : _tiles) {
        // Dividing each term gives the mean position: x values 0, 1 and 2 add up to 1. With no
        // tiles the loop is skipped, so there is no division by zero.
        centre += tile->GetNode().Position() / static_cast<float>(_tiles.size());
    }
    _gridAnimations->PlayLevelCompleteAnimation(_tiles, centre, _rows, _columns);
}

void GridController::StopLevelCompleteAnimation() {
    _gridAnimations->StopLevelCompleteAnimation();
}

void GridController::OnArrowSelectionAttempt(Vec3 position) {
    _tapSelection->Select(position);
}

void GridController::ApplyTheme(ThemeType) {
    if (_gridAnimations->IsPlaying()) {
        return;
    }
    // The previous pass is dropped before a new one starts, so that two target colours never
    // compete.
    _themeRoutine.Reset();
    engine::StartRoutine(_themeRoutine, RecolorTiles());
}

Routine GridController::RecolorTiles() {
    const Color target = _configs->GetTileColor();
    for (size_t i = 0; i < _tiles.size(); ++i) {
        _tiles[i]->ApplyTheme(target);
        // With 450 tiles, the pass yields after tiles 200 and 400 and finishes the last 50 in the
        // third frame.
        if ((i + 1) % TilesRecoloredPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

} // namespace puzzle
