#pragma once

#include "engine/tween/Sequence.h"
#include "puzzle/board/tunnels/TunnelPath.h"
#include "puzzle/config/GridObjectLevelData.h"
#include "puzzle/contracts/ArrowTurns.h"

namespace puzzle {

class IGridObjectsHandler;
class TunnelMesh;
struct TunnelConfig;

/// One tunnel on the board.
///
/// It counts twice. Its capacity falls as soon as an arrow sets off towards it, and decides the
/// rules; the passable count falls when that arrow is seen to enter, and decides when it pops.
class Tunnel : public Component {
public:
    explicit Tunnel(const TunnelConfig& config) : _config(config) {}

    void Initialize(IGridObjectsHandler& gridObjectsHandler, const GridObjectLevelData& data, int gridColumns,
                    int objectId);
    void SetTunnelData(const GridObjectLevelData& data, int gridColumns, int objectId);
    void ResetState();
    /// Hides the tunnel and ends its pop; with `clearData` it also leaves the board.
    void ClearPreviousTunnel(bool clearData);
    void DeactivateTunnel() { ClearPreviousTunnel(false); }

    int ObjectId() const { return _objectId; }
    const GridObjectLevelData& GridObjectData() const { return _gridObjectData; }
    TunnelPath Path() const { return {_gridObjectData.ObjectIndices, _gridColumns}; }
    bool IsUShapeTunnel() const { return Path().IsUShape(); }
    float GetRotation() const { return _gridObjectData.Rotation; }
    Vec3 GetPosition(int index) const;
    Vec3 GetExitPoint(int entryPoint) const { return GetPosition(Path().ExitCell(entryPoint)); }

    int CurrentCapacity() const { return _gridObjectData.DependentArrows; }
    bool IsAvailable() const { return CurrentCapacity() > 0; }
    void SetCapacity(int capacity) { _gridObjectData.DependentArrows = capacity; }
    void DecreaseTunnelCapacity() { --_gridObjectData.DependentArrows; }

    TunnelMesh& Mesh() const;
    Vec3 TunnelMeshPosition() const;
    Color GetTunnelParticleColor() const;
    void ShowHitImpactEffect();
    void BupTunnelEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess);
    /// Catches the passable count up with the capacity, and pops when that is used up.
    void UpdateTunnelVisuals();
    void PopTunnel(float delay = 0.0f);

private:
    void SpawnMesh();

    const TunnelConfig& _config;
    Ref<IGridObjectsHandler> _gridObjectsHandler;
    GridObjectLevelData _gridObjectData;
    int _objectId = -1;
    int _gridColumns = 0;
    int _passableArrowsCount = 0;
    Ref<TunnelMesh> _tunnelMesh;
    tween::Sequence _popTunnelSequence;
};

} // namespace puzzle
