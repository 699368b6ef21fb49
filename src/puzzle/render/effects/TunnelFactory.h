#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "puzzle/board/tunnels/Tunnel.h"

#include <deque>
#include <map>

namespace puzzle {

/// Recycles tunnels by shape and rotation, so that a level builds only the meshes not seen before.
class TunnelFactory {
public:
    TunnelFactory(Node& objectsParent, const TunnelConfig& config, int minPoolSize, int maxPoolSize);

    Tunnel& CreateTunnel(IGridObjectsHandler& gridObjectsHandler, const GridObjectLevelData& data, int gridColumns,
                         int objectId);
    void ReturnTunnelToPool(Tunnel& tunnel);
    void CacheTunnel(Tunnel& tunnel);

private:
    using Cache = std::deque<Ref<Tunnel>>;

    Cache& CacheFor(const GridObjectLevelData& data);

    Pool<Tunnel> _tunnelsPool;
    std::map<float, Cache> _cachedUTunnels;
    std::map<float, Cache> _cachedElbowTunnels;
};

} // namespace puzzle
