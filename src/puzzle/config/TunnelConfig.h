#pragma once

#include "engine/tween/Ease.h"
#include "puzzle/Puzzle.h"

#include <vector>

namespace puzzle {

/// The punch of a tunnel's capacity number.
struct TunnelTextSettings {
    float TextScaleMultiplier = 0.0f;
    float TextScaleDuration = 0.0f;
    float TextScaleElasticity = 0.0f;

    RECORD_FIELDS(TextScaleMultiplier, TextScaleDuration, TextScaleElasticity);
};

/// How the pipe and its shadow sit in a tunnel of one rotation. Rotations are Euler angles in degrees.
struct TunnelTransformSettings {
    Vec3 MeshPosition{0.0f};
    Vec3 MeshRotation{0.0f};
    Vec3 MeshScale{1.0f};
    Vec3 ShadowPosition{0.0f};
    Vec3 ShadowRotation{0.0f};
    Vec3 ShadowScale{1.0f};

    RECORD_FIELDS(MeshPosition, MeshRotation, MeshScale, ShadowPosition, ShadowRotation, ShadowScale);
};

/// How tunnels look and pop.
struct TunnelConfig {
    // A popping tunnel first shrinks, then swells.
    float ObjectHideScaleUpFactor = 1.0f;
    float ObjectHideScaleDownFactor = 1.0f;
    float ObjectHideScaleUpDuration = 0.0f;
    Ease ObjectHideScaleUpEase = Ease::OutQuad;
    float ObjectHideScaleDownDuration = 0.0f;
    Ease ObjectHideScaleDownEase = Ease::OutQuad;

    Color particleColorLight{1.0f, 1.0f, 1.0f, 1.0f};
    Color particleColorDark{1.0f, 1.0f, 1.0f, 1.0f};
    TunnelTextSettings TextSettings;
    /// One entry for each quarter turn.
    std::vector<TunnelTransformSettings> ElbowTransformSettings;
    std::vector<TunnelTransformSettings> UShapeTransformSettings;

    RECORD_FIELDS(ObjectHideScaleUpFactor, ObjectHideScaleDownFactor, ObjectHideScaleUpDuration, ObjectHideScaleUpEase,
                  ObjectHideScaleDownDuration, ObjectHideScaleDownEase, particleColorLight, particleColorDark,
                  TextSettings, ElbowTransformSettings, UShapeTransformSettings);
};

} // namespace puzzle
