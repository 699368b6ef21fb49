#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A value that each particle draws at random: `{2, 5}`, or just `3`.
struct Between {
    float Min;
    float Max;

    Between(float value = 0) : Min(value), Max(value) {}
    Between(float min, float max) : Min(min), Max(max) {}
};

/// The ribbon that each particle leaves behind it.
struct ParticleTrail {
    /// How long a point of it lasts. 0 is no trail.
    float Seconds = 0;
    /// At the particle; it tapers to `EndWidthFactor` of that.
    float Width = 1;
    float EndWidthFactor = 0;
    /// From the particle to the tail, multiplied with the particle's colour.
    Gradient Colors = Gradient::FadeOut();
};

/// Describes an effect; write it with designated initialisers. Particles move in the plane that faces the camera,
/// x to the right and y up, so one effect serves the board and the UI alike. Lengths are in the node's units, times
/// in seconds, angles in degrees anticlockwise from the right.
struct ParticleEffect {
    /// None gives plain squares. White ones to tint are in assets/art/particles.
    Sprite Picture;
    Blend Blending = Blend::Normal;

    // Emission

    bool PlayOnEnable = true;
    float StartDelay = 0;
    /// How long it emits. A looping effect bursts again after each.
    float Duration = 1;
    bool Looping = false;
    int Burst = 0;
    float PerSecond = 0;
    /// For each unit that the node travels.
    float PerUnitMoved = 0;
    int MaxParticles = 300;

    // At birth

    /// Particles start anywhere in this rectangle around the node, and then `StartRadius` along their heading.
    Vec2 StartArea{0, 0};
    Between StartRadius = 0;
    float Direction = 90;
    /// The whole angle of the fan around `Direction`.
    float Spread = 360;
    Between Lifetime = 1;
    Between Speed = 0;
    /// The width; the height follows from the picture. 0 shows only the trail.
    Between Size = 1;
    Between Rotation = 0;
    /// Each takes one of these at random. None is white.
    std::vector<Color> Colors;

    // In flight

    /// When set, particles move with the node; otherwise they are left where they were born.
    bool FollowNode = false;
    bool UnscaledTime = false;
    Vec2 Gravity{0, 0};
    /// The share of its speed that a particle loses each second, compounded.
    float Drag = 0;
    /// Degrees a second.
    Between Spin = 0;
    /// Turns end over end a second, as paper does.
    Between Flutter = 0;
    /// Points the picture's right side the way it flies.
    bool FaceVelocity = false;
    /// Factors at even steps through a particle's life.
    std::vector<float> SizeOverLife;
    Gradient ColorOverLife;
    ParticleTrail Trail;
};

} // namespace engine
