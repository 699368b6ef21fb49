#pragma once

namespace puzzle {

/// Whoever keeps the tunnels, as a tunnel sees it.
class IGridObjectsHandler {
public:
    virtual ~IGridObjectsHandler() = default;

    /// The tunnel has finished popping.
    virtual void RemoveTunnelData(int tunnelId) = 0;
};

} // namespace puzzle
