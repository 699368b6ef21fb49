#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/board/tunnels/IGridObjectsHandler.h"
#include "puzzle/board/tunnels/Tunnel.h"
#include "puzzle/contracts/ArrowTurns.h"
#include "puzzle/render/effects/TunnelFactory.h"

#include <map>

namespace puzzle {

class IArrowGridHandler;
struct GridObjectsConfig;

/// Keeps the level's tunnels by id and counts their capacity. A test on an id that is no tunnel
/// answers false, undefined or a zero step.
class GridObjectsController : public Object, public IGridObjectsHandler {
public:
    GridObjectsController(IArrowGridHandler& gridHandler, Node& objectsParent, const GridObjectsConfig& config);

    void Initialize(int columns, int rows);
    void ResetTunnelsPool();
    void GenerateObject(const GridObjectLevelData& data, int id);
    /// Pops every tunnel, each after a delay of its own.
    void HideObjects();

    Tunnel* FindTunnel(int tunnelId) const;
    bool IsTunnelOccupied(int id) const { return _objectsDict.contains(id); }
    /// Whether the tunnel has capacity left, and so still redirects.
    bool GetTunnelStatus(int tunnelId) const;

    /// Takes one capacity from each of the tunnels.
    void UpdateTunnel(const std::vector<int>& tunnelIds);
    /// Pops the tunnels that are used up although no arrow has been seen to pass.
    void UpdateTunnels();
    void SnapshotTunnels();
    void RevertTunnelsToSnapshot();

    bool IsTunnelEntryIndex(int tunnelId, int currentTileIndex, int previousTileIndex) const;
    bool CanEnterTunnel(int tunnelId, int currentTileIndex, int previousTileIndex) const;
    /// True for an id that is no tunnel.
    bool CanPass(int tunnelId, int currentId, int previousId, int nextId) const;
    Direction GetTunnelEntryDirectionByTileIndex(int tunnelId, int entryTileIndex) const;
    Direction GetTunnelExitDirectionByTileIndex(int tunnelId, int exitTileIndex) const;
    Cell SwitchDirectionWithTunnel(int tunnelId, int currentTileIndex, int previousTileIndex) const;
    Cell GetPathDirection(int previousTileIndex, int currentTileIndex, int nextTileIndex) const;

    // These three throw for an id that is no tunnel.
    Vec3 GetExitPositon(int entryPoint, int id) const { return _objectsDict.at(id)->GetExitPoint(entryPoint); }
    ArrowDirection GetExitDirection(int entryPoint, int id) const;
    std::vector<Vec3> GetObjectPath(int entryPoint, int id) const;

    void ObjectHitImpact(int hitObjectId);
    void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess);
    void RemoveTunnelData(int tunnelId) override;

private:
    void PlayTunnelPoofParticles(const Tunnel& tunnel);

    const GridObjectsConfig& _config;
    IArrowGridHandler& _gridHandler;
    int _gridColumns = 0;
    TunnelFactory _tunnelFactory;
    Pool<ParticleSystem> _tunnelParticlesPool;
    Scope _level;
    std::map<int, Ref<Tunnel>> _objectsDict;
    std::map<int, int> _tunnelSnapshot;
};

} // namespace puzzle
