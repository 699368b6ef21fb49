/*
 * Picks the win colour and works out how much faster the wave runs on larger boards.
 */
#include "puzzle/render/effects/GridAnimationsConfig.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

#include <cmath>

namespace puzzle {

Color GridAnimationsConfig::GetTileWinColor() const {
    const ThemeData* theme = Systems().ThemeSystem().GetActiveTheme();
    return theme ? theme->GameProperties.TileWinColor : TileWinColor;
}

float GridAnimationsConfig::GetSpeedMultiplier(int rows, int columns) const {
    const float halfDiagonal = std::hypot(static_cast<float>(rows), static_cast<float>(columns)) / 2.0f;
    // A board of 6 by 8 has a half diagonal of 5; with a threshold of 10 the curve is read at 0.5.
    // Clamping keeps the result between both multipliers.
    const float share = Clamp01(SpeedMultiplierCurve.Evaluate(halfDiagonal / MaxHalfDistanceThreshold));
    return Lerp(MinSpeedMultiplier, MaxSpeedMultiplier, share);
}

} // namespace puzzle
