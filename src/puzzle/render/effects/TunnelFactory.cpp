/*
 * Hands out tunnels, preferring a returned one of the same shape and rotation to one from the
 * general pool. Returned tunnels go to the caches, not back to that pool.
 */
#include "puzzle/render/effects/TunnelFactory.h"

namespace puzzle {

// The factory function captures the configuration by reference, so it must outlive this object.
TunnelFactory::TunnelFactory(Node& objectsParent, const TunnelConfig& config, int minPoolSize, int maxPoolSize)
    : _tunnelsPool(
          objectsParent, [&config](Node& parent) -> Tunnel& { return parent.AddChild("Tunnel").Add<Tunnel>(config); },
          minPoolSize, maxPoolSize) {}

Tunnel& TunnelFactory::CreateTunnel(IGridObjectsHandler& gridObjectsHandler, const GridObjectLevelData& data,
                                    int gridColumns, int objectId) {
    Ref<Tunnel> tunnel;
    if (Cache& cache = CacheFor(data); !cache.empty()) {
        tunnel = cache.front();
        cache.pop_front();
    }
    if (!tunnel) {
        tunnel = _tunnelsPool.Get();
    }
    // Runs for reused tunnels too, since they still hold their previous level data.
    tunnel->Initialize(gridObjectsHandler, data, gridColumns, objectId);
    return *tunnel;
}

void TunnelFactory::ReturnTunnelToPool(Tunnel& tunnel) {
    tunnel.DeactivateTunnel();
    CacheTunnel(tunnel);
}

void TunnelFactory::CacheTunnel(Tunnel& tunnel) {
    CacheFor(tunnel.GridObjectData()).push_back(tunnel);
}

TunnelFactory::Cache& TunnelFactory::CacheFor(const GridObjectLevelData& data) {
    // Four cells mean a U shape; any other count is treated as an elbow.
    const bool isUShape = data.ObjectIndices.size() == 4;
    return (isUShape ? _cachedUTunnels : _cachedElbowTunnels)[data.Rotation];
}

} // namespace puzzle
