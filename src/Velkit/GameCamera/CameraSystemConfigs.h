#pragma once

#include "engine/core/Record.h"

namespace velkit {

struct CameraShakePreset {
    float Duration = 0.5f;
    /// World units.
    float Strength = 0.3f;
    int Vibrato = 10;
    /// Degrees.
    float Randomness = 90.0f;

    RECORD_FIELDS(Duration, Strength, Vibrato, Randomness);
};

/// How a board is framed, and how the camera shakes.
struct CameraSystemConfigs {
    /// The first distance (perspective) or orthographic size tried.
    float InitialDistance = 10.0f;
    float IterationDistanceDelta = 1.0f;
    int MaxIterations = 2000;
    /// Degrees between the board and the line of sight; 90 looks straight down.
    float TiltAngle = 75.0f;

    // Shares of the screen that the board keeps clear of.
    float BoardMarginLeft = 0.1f;
    float BoardMarginRight = 0.1f;
    float BoardMarginBottom = 0.25f;
    float BoardMarginTop = 0.15f;

    CameraShakePreset ShakeLight;
    CameraShakePreset ShakeMedium;
    CameraShakePreset ShakeHard;
    CameraShakePreset ShakeSuperHard;

    RECORD_FIELDS(InitialDistance, IterationDistanceDelta, MaxIterations, TiltAngle, BoardMarginLeft, BoardMarginRight,
                  BoardMarginBottom, BoardMarginTop, ShakeLight, ShakeMedium, ShakeHard, ShakeSuperHard);
};

} // namespace velkit
