#pragma once

#include "engine/core/Random.h"
#include "levels/Grid.h"

namespace levels {

/// Which arrow waits for which, with linked bodies and tunnels: the whole puzzle of a well-formed record.
/// Arrows are named by their position in `Arrows`.
class Dependencies {
public:
    explicit Dependencies(const QuivarnLevelData& level);

    int ArrowCount() const { return static_cast<int>(_blockers.size()); }
    int FreeAtStart() const;
    /// The arrows that must be gone before this one can leave.
    const std::vector<int>& BlockersOf(int arrow) const { return _blockers.at(arrow); }
    /// One entry for each body that passes through the tunnel.
    const std::vector<int>& UsersOf(int tunnel) const { return _users.at(tunnel); }
    /// The arrows whose way runs round a ring of tunnels.
    const std::vector<int>& Ringed() const { return _ringed; }

    /// A random order of legal moves, played until none is left.
    std::vector<int> RandomOrder(Random& random) const { return Play(random).Order; }
    /// The fewest moves that take these arrows off the board, one after the other.
    std::vector<int> ShortestOrderTo(const std::vector<int>& arrows) const;
    /// How hard the level is: the arrows a player looks at, in all, if each move is found by trying them at random.
    float Effort() const;

private:
    struct Playthrough {
        std::vector<int> Order;
        float Looks = 0;
    };

    Playthrough Play(Random& random) const;

    std::vector<std::vector<int>> _blockers;
    std::vector<std::vector<int>> _blocked;
    std::vector<std::vector<int>> _users;
    std::vector<int> _ringed;
};

/// The level's bombs, the shortest fuse first.
std::vector<int> BombsByFuse(const QuivarnLevelData& level);

} // namespace levels
