/*
 * Plays the level-complete wave by stepping a list of tiles once a frame. Starting the wave fixes
 * its times and colours for this board and gives each tile a delay that grows with its distance
 * from the centre. AnimateGrid then advances a shared clock, animates the tiles whose delay has
 * passed and drops the finished ones.
 */
#include "puzzle/render/effects/GridAnimations.h"

#include "puzzle/board/Tile.h"
#include "puzzle/config/GridConfigs.h"

namespace puzzle {

void GridAnimations::Initialize(const GridConfigs& gridConfigs) {
    // Kept as a pointer, so the configuration must outlive this component.
    _gridConfigs = &gridConfigs;
    LoadConfig("GridAnimationsConfig", _gridAnimationsConfig);
}

void GridAnimations::PlayLevelCompleteAnimation(std::span<Tile* const> tiles, Vec3 centerPos, int rows, int columns) {
    const GridAnimationsConfig& config = _gridAnimationsConfig;
    const float multiplier = config.GetSpeedMultiplier(rows, columns);
    _tileScaleUpTime = config.TileScaleUpTime / multiplier;
    _tileScaleDownTime = config.TileScaleDownTime / multiplier;
    _tileColorSwitchTime = config.TileColorSwitchTime / multiplier;
    _startColor = _gridConfigs->GetTileColor();
    _targetColor = config.GetTileWinColor();
    _waveTime = 0.0f;
    for (Tile* tile : tiles) {
        const float distance = glm::distance(centerPos, tile->GetNode().Position());
        // The multiplier shortens the delays as well as the tile times. At a wave speed of 8, a
        // tile 16 units away waits 1 second on a board with multiplier 2.
        _activeAnimations.push_back({tile, distance / (multiplier * config.WaveSpeed)});
    }
}

void GridAnimations::AnimateGrid() {
    if (!IsPlaying()) {
        return;
    }
    size_t kept = 0;
    for (TileAnimationState& state : _activeAnimations) {
        const float elapsed = _waveTime - state.Delay;
        if (elapsed < 0.0f || !Animate(state, elapsed)) {
            // Compacts in place: kept never passes the tile being read, so no unread state is
            // overwritten.
            _activeAnimations[kept++] = state;
        }
    }
    _activeAnimations.resize(kept);
    // Advanced last, so the first step runs at time zero and a tile at the centre starts at once.
    _waveTime += Time::Delta();
}

bool GridAnimations::Animate(TileAnimationState& state, float elapsed) const {
    if (std::exchange(state.IsWaitingToStart, false)) {
        state.Tile->ChangeToCompleteState();
    }
    const float peak = _gridAnimationsConfig.TileScaleOnComplete;
    const float totalTime = _tileScaleUpTime + _tileScaleDownTime;
    const float up = InverseLerp(0.0f, _tileScaleUpTime, elapsed);
    const float down = InverseLerp(_tileScaleUpTime, totalTime, elapsed);
    const bool isGrowing = elapsed < _tileScaleUpTime;
    const bool isOver = elapsed >= totalTime;

    Color color = Lerp(_startColor, _targetColor, InverseLerp(0.0f, _tileColorSwitchTime, elapsed));
    color.a = isGrowing ? Lerp(0.5f, 1.0f, up) : Lerp(1.0f, 0.5f, down);
    state.Tile->SetColor(color);
    // With the default times and peak and a multiplier of 1, a tile at 0.875 seconds is halfway
    // down: scale 1.5, alpha 0.75.
    const float scale = isGrowing ? Lerp(1.0f, peak, up) : Lerp(peak, 0.0f, down);
    state.Tile->GetNode().SetLocalScale(Vec3(isOver ? 0.0f : scale));
    return isOver;
}

} // namespace puzzle
