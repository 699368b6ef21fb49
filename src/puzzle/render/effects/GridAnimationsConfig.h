#pragma once

#include "engine/tween/Curve.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// Tuning of the level-complete wave. Speeds and times are those of the smallest boards.
struct GridAnimationsConfig {
    /// Cells a second.
    float WaveSpeed = 8.0f;
    float TileScaleOnComplete = 3.0f;
    float TileScaleUpTime = 0.5f;
    float TileScaleDownTime = 0.75f;
    float TileColorSwitchTime = 0.3f;
    Color TileWinColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// From the board's half diagonal, as a share of `MaxHalfDistanceThreshold`, to how much faster its wave runs.
    Curve SpeedMultiplierCurve;
    float MaxHalfDistanceThreshold = 1.0f;
    float MinSpeedMultiplier = 1.0f;
    float MaxSpeedMultiplier = 4.0f;

    /// The active theme's win colour, or the one above.
    Color GetTileWinColor() const;
    float GetSpeedMultiplier(int rows, int columns) const;

    RECORD_FIELDS(WaveSpeed, TileScaleOnComplete, TileScaleUpTime, TileScaleDownTime, TileColorSwitchTime, TileWinColor,
                  SpeedMultiplierCurve, MaxHalfDistanceThreshold, MinSpeedMultiplier, MaxSpeedMultiplier);
};

} // namespace puzzle
