#pragma once

#include "engine/core/Random.h"
#include "levels/Shape.h"
#include "levels/Ways.h"

namespace levels {

struct PeelSettings {
    /// About how many arrows the shape will take.
    int Arrows = 0;
    /// About how many arrows become free together; the fewer, the harder.
    float Breadth = 3;
    /// Stretches the mix of short and long bodies.
    float BodyScale = 1;
    int Twins = 0;
    int Bidirectionals = 0;
    int Tunnels = 0;
};

/// Fills a shape by peeling arrows off it in an order in which they can leave: each new arrow's way crosses only
/// what has been peeled already. The result is therefore winnable, though it may lack mechanics that found no room.
class Peeler {
public:
    Peeler(const Shape& shape, const PeelSettings& settings, Random& random);

    QuivarnLevelData Peel() &&;

private:
    using Body = std::vector<int>;

    /// A place where an arrow could end and leave from now.
    struct Head {
        int Index = 0;
        Cell Step;
        levels::Way Way;
        float Appeal = 0;
    };

    void PlaceTunnels();
    bool TryPlaceTunnel();

    /// The most appealing first.
    std::vector<Head> FindHeads();
    std::optional<Head> HeadAt(int cell, Cell step) const;
    int DepthOf(const Way& way) const;
    float AppealOf(const Head& head) const;

    bool IsDue(ArrowMechanicType mechanic, int wanted) const;
    bool TryPeelTwin(const Head& head);
    bool TryPeelBidirectional(const Head& head);
    void PeelSimple(const Head& head);
    void Commit(ArrowMechanicType mechanic, const std::vector<Body>& bodies);

    int PickLength();
    Body Grow(const Head& head, int length);
    /// The cells that taking this body would cut off from the rest of their colour.
    int CountOrphans(const Body& body);
    int CountKin(int cell) const;
    void SetOpen(const Body& body, bool isOpen);
    void DropLoneCells();
    bool IsOpen(int cell) const { return cell >= 0 && _isOpen[cell]; }
    bool IsKin(int cell, int other) const { return IsOpen(other) && _shape.Paint[cell] == _shape.Paint[other]; }

    const Shape& _shape;
    Grid _grid;
    PeelSettings _settings;
    Random& _random;
    QuivarnLevelData _level;
    Ways _ways;
    /// Cells still to be peeled.
    std::vector<char> _isOpen;
    /// For a peeled cell, the length of the longest chain of moves that ends with its arrow; else 0.
    std::vector<int> _depthAt;
    /// Tunnels that an arrow waits for, and that can therefore take no further user.
    std::vector<char> _isTunnelSpent;
};

} // namespace levels
