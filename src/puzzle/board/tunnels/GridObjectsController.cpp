/*
 * Keeps a level's tunnels in _objectsDict by id and passes questions about their shape on to each
 * tunnel's path. Initialize sets the column count that GenerateObject hands to new tunnels, so it
 * comes first. UpdateTunnel lowers capacity at once, while the popping is started later by
 * UpdateTunnels, HideObjects or the entry effect. A finished pop comes back through
 * RemoveTunnelData, which frees the cells, shows a poof and drops the entry; until then a popping
 * tunnel can still be found.
 */
#include "puzzle/board/tunnels/GridObjectsController.h"

#include "Velkit/Level/LevelRepairs.h"
#include "engine/core/Random.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/config/GridObjectsConfig.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/render/effects/BoardParticles.h"

namespace puzzle {
namespace {

constexpr float PoofSeconds = 1.5f;

} // namespace

GridObjectsController::GridObjectsController(IArrowGridHandler& gridHandler, Node& objectsParent,
                                             const GridObjectsConfig& config)
    : _config(config), _gridHandler(gridHandler),
      _tunnelFactory(objectsParent, config.TunnelConfig, config.TunnelsMinPoolSize, config.TunnelsMaxPoolSize),
      _tunnelParticlesPool(objectsParent, CreateTunnelPoof, config.TunnelParticlesMinPoolSize,
                           config.TunnelParticlesMaxPoolSize) {}

void GridObjectsController::Initialize(int columns, int /*rows*/) {
    _gridColumns = columns;
    ResetTunnelsPool();
}

void GridObjectsController::ResetTunnelsPool() {
    // The delayed returns of the poofs are tied to this scope, so it is reset before the pool they
    // return to.
    _level.Reset();
    _tunnelParticlesPool.Reset();
    for (const auto& [id, tunnel] : _objectsDict) {
        _tunnelFactory.ReturnTunnelToPool(*tunnel);
    }
    _objectsDict.clear();
}

void GridObjectsController::GenerateObject(const GridObjectLevelData& data, int id) {
    // A path needs two mouths, each with a neighbour: TunnelPath reads the second cell and the
    // last but one. A piece left out gets no entry, so its id answers like any unknown one.
    if (data.ObjectIndices.size() < 2) {
        Log::Error("Tunnel {} has fewer than two cells and is left out", id);
        velkit::NoteLevelRepair(velkit::LevelRepair::PieceLeftOut);
        return;
    }
    _objectsDict[id] = _tunnelFactory.CreateTunnel(*this, data, _gridColumns, id);
}

void GridObjectsController::HideObjects() {
    for (const auto& [id, tunnel] : _objectsDict) {
        tunnel->PopTunnel(Rng().Range(_config.ObjectsHideDelayMin, _config.ObjectsHideDelayMax));
    }
}

Tunnel* GridObjectsController::FindTunnel(int tunnelId) const {
    const auto found = _objectsDict.find(tunnelId);
    return found == _objectsDict.end() ? nullptr : found->second.Get();
}

bool GridObjectsController::GetTunnelStatus(int tunnelId) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    return tunnel && tunnel->IsAvailable();
}

// An id listed twice loses two. The capacity may fall below zero, which still reads as used up. An
// unknown id throws std::out_of_range.
void GridObjectsController::UpdateTunnel(const std::vector<int>& tunnelIds) {
    for (const int id : tunnelIds) {
        _objectsDict.at(id)->DecreaseTunnelCapacity();
    }
}

void GridObjectsController::UpdateTunnels() {
    for (const auto& [id, tunnel] : _objectsDict) {
        tunnel->UpdateTunnelVisuals();
    }
}

// Keeps capacities only. A second snapshot overwrites the entries of the tunnels still on the
// board.
void GridObjectsController::SnapshotTunnels() {
    for (const auto& [id, tunnel] : _objectsDict) {
        _tunnelSnapshot[id] = tunnel->CurrentCapacity();
    }
}

void GridObjectsController::RevertTunnelsToSnapshot() {
    // The exchange empties the snapshot as it is read, so a second revert does nothing. Tunnels
    // that have left since are skipped, not rebuilt, and the passable count is not restored with
    // the capacity.
    for (const auto& [id, capacity] : std::exchange(_tunnelSnapshot, {})) {
        if (Tunnel* tunnel = FindTunnel(id)) {
            tunnel->SetCapacity(capacity);
        }
    }
}

bool GridObjectsController::IsTunnelEntryIndex(int tunnelId, int currentTileIndex, int previousTileIndex) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    return tunnel && tunnel->Path().IsEntry(currentTileIndex, previousTileIndex);
}

bool GridObjectsController::CanEnterTunnel(int tunnelId, int currentTileIndex, int previousTileIndex) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    return tunnel && tunnel->Path().CanEnter(currentTileIndex, previousTileIndex);
}

bool GridObjectsController::CanPass(int tunnelId, int currentId, int previousId, int nextId) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    // Where there is no tunnel, nothing here stops the step; a cell off a known tunnel's path
    // counts as an error and is refused.
    if (!tunnel) {
        return true;
    }
    if (!tunnel->Path().Contains(currentId)) {
        Log::Error("Tunnel Id not Found");
        return false;
    }
    return tunnel->Path().CanPass(currentId, previousId, nextId);
}

Direction GridObjectsController::GetTunnelEntryDirectionByTileIndex(int tunnelId, int entryTileIndex) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    return tunnel ? tunnel->Path().EntryDirection(entryTileIndex) : Direction::Undefined;
}

Direction GridObjectsController::GetTunnelExitDirectionByTileIndex(int tunnelId, int exitTileIndex) const {
    // The way out of a mouth is the way in reversed: a mouth entered upwards is left downwards.
    return ArrowUtility::GetOppositeDirection(GetTunnelEntryDirectionByTileIndex(tunnelId, exitTileIndex));
}

Cell GridObjectsController::SwitchDirectionWithTunnel(int tunnelId, int currentTileIndex, int previousTileIndex) const {
    const Tunnel* tunnel = FindTunnel(tunnelId);
    return tunnel ? tunnel->Path().Bend(currentTileIndex, previousTileIndex) : Cell{};
}

Cell GridObjectsController::GetPathDirection(int previousTileIndex, int currentTileIndex, int nextTileIndex) const {
    return TunnelPath::Bend(previousTileIndex, currentTileIndex, nextTileIndex, _gridColumns);
}

ArrowDirection GridObjectsController::GetExitDirection(int entryPoint, int id) const {
    return _objectsDict.at(id)->Path().ExitDirection(entryPoint);
}

std::vector<Vec3> GridObjectsController::GetObjectPath(int entryPoint, int id) const {
    return _objectsDict.at(id)->Path().Points(entryPoint);
}

void GridObjectsController::ObjectHitImpact(int hitObjectId) {
    if (Tunnel* tunnel = FindTunnel(hitObjectId)) {
        tunnel->ShowHitImpactEffect();
    }
}

void GridObjectsController::PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) {
    if (Tunnel* tunnel = FindTunnel(turnData.TunnelId)) {
        tunnel->BupTunnelEffect(turnData, tunnelHitPos, isExitSuccess);
    }
}

// A tunnel calls this at the end of its own pop. The poof takes its colour and place from the
// tunnel, so it is started before the tunnel goes back to the pool, and the entry is erased after
// the last use of the tunnel.
void GridObjectsController::RemoveTunnelData(int tunnelId) {
    _gridHandler.RemoveTunnelIndices(tunnelId);
    if (Tunnel* tunnel = FindTunnel(tunnelId)) {
        PlayTunnelPoofParticles(*tunnel);
        _tunnelFactory.ReturnTunnelToPool(*tunnel);
        _objectsDict.erase(tunnelId);
    }
}

void GridObjectsController::PlayTunnelPoofParticles(const Tunnel& tunnel) {
    const Ref<ParticleSystem> poof = _tunnelParticlesPool.Get();
    poof->SetStartColor(tunnel.GetTunnelParticleColor());
    poof->GetNode().SetPosition(tunnel.TunnelMeshPosition());
    poof->GetNode().SetActive(true);
    tween::DelayedCall(_level, PoofSeconds, [this, poof] { _tunnelParticlesPool.Add(*poof); });
}

} // namespace puzzle
