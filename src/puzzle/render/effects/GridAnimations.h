#pragma once

#include "puzzle/render/effects/GridAnimationsConfig.h"

#include <span>
#include <vector>

namespace puzzle {

class Tile;
struct GridConfigs;

/// The level-complete wave: outward from the centre, each tile swells, takes the win colour and
/// shrinks away. Stepped by hand, since a board has thousands of tiles.
class GridAnimations : public Component {
public:
    void Initialize(const GridConfigs& gridConfigs);
    void PlayLevelCompleteAnimation(std::span<Tile* const> tiles, Vec3 centerPos, int rows, int columns);
    void AnimateGrid();
    /// Leaves the tiles as they are at this moment.
    void StopLevelCompleteAnimation() { _activeAnimations.clear(); }
    bool IsPlaying() const { return !_activeAnimations.empty(); }

private:
    struct TileAnimationState {
        Ref<puzzle::Tile> Tile;
        float Delay;
        bool IsWaitingToStart = true;
    };

    /// True once the tile has vanished.
    bool Animate(TileAnimationState& state, float elapsed) const;

    GridAnimationsConfig _gridAnimationsConfig;
    const GridConfigs* _gridConfigs = nullptr;
    std::vector<TileAnimationState> _activeAnimations;
    /// Seconds since the wave began.
    float _waveTime = 0.0f;
    Color _startColor;
    Color _targetColor;
    float _tileScaleUpTime = 0.0f;
    float _tileScaleDownTime = 0.0f;
    float _tileColorSwitchTime = 0.0f;
};

} // namespace puzzle
