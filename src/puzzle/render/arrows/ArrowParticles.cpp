/*
 * Builds three particle effects from constant settings: a burning spark, a golden trail and an
 * explosion. Each function returns the effect's main system, and further layers are children of
 * that system's node, so they follow it. The layer numbers decide what covers what, with 0 at the
 * back. The spark and the trail loop and do not play when enabled, so the caller has to start
 * them.
 */
#include "puzzle/render/arrows/ArrowParticles.h"

#include "puzzle/render/ParticleLayer.h"

namespace puzzle {
namespace {

constexpr Color Yellow = Color::Hex(0xFFCB45);
constexpr Color Amber = Color::Hex(0xFFA91F);
constexpr Color Orange = Color::Hex(0xFF7A1F);
constexpr Color Red = Color::Hex(0xF5455C);
// The two greys are shared by the spark's flakes and the explosion's smoke.
constexpr Color Ash = Color::Hex(0x8188A8);
constexpr Color Soot = Color::Hex(0x5B638A);

} // namespace

// The flame emits both by time and by distance. At rest it gives 70 particles a second, and at 10
// units a second the movement adds 40 more. The short lifetimes keep the flame close to its
// source.
ParticleSystem& BuildAshSpark(Node& parent) {
    auto& flame = AddParticleLayer(parent, "AshSpark", 1,
                                   {.Picture = "particles/glow",
                                    .PlayOnEnable = false,
                                    .Looping = true,
                                    .PerSecond = 70,
                                    .PerUnitMoved = 4,
                                    .StartRadius = {0, 0.08f},
                                    .Lifetime = {0.12f, 0.2f},
                                    .Speed = {0, 1},
                                    .Size = {0.9f, 1.3f},
                                    .SizeOverLife = {1, 0.8f, 0.2f},
                                    .ColorOverLife = Gradient::Through({Color::Hex(0xFFE9A0), Amber, Red})});
    // Flakes come from movement alone, 12 for each unit, so a spark at rest sheds none. Layer 0
    // puts them behind the flame, and the downward gravity lets them fall away from it.
    AddParticleLayer(flame.GetNode(), "Ash", 0,
                     {.Picture = "arrows/flake",
                      .PlayOnEnable = false,
                      .Looping = true,
                      .PerUnitMoved = 12,
                      .StartRadius = {0, 0.14f},
                      .Lifetime = {0.3f, 0.5f},
                      .Speed = {0.2f, 1},
                      .Size = {0.14f, 0.26f},
                      .Rotation = {0, 360},
                      .Colors = {Ash, Soot},
                      .Gravity = {0, -3},
                      .Spin = {-240, 240},
                      .SizeOverLife = {1, 0.9f, 0}});
    // Emitted by time alone, so the sparks keep flying while the node stands still. Layer 2 draws
    // them over the flame.
    AddParticleLayer(flame.GetNode(), "Sparks", 2,
                     {.Picture = "particles/spark",
                      .PlayOnEnable = false,
                      .Looping = true,
                      .PerSecond = 55,
                      .Lifetime = {0.14f, 0.26f},
                      .Speed = {2, 5},
                      .Size = {0.25f, 0.45f},
                      .Colors = {Yellow, Amber, Orange},
                      .SizeOverLife = {1, 0}});
    return flame;
}

// Four particles for each unit moved means about one every quarter unit at any speed, and none at
// rest. They swell from 0.6 to full size and then shrink to nothing, so none vanishes abruptly.
ParticleSystem& BuildGoldenTrail(Node& parent) {
    return AddParticleLayer(parent, "Trail", 0,
                            {.Picture = "particles/spark",
                             .PlayOnEnable = false,
                             .Looping = true,
                             .PerUnitMoved = 4,
                             .StartRadius = {0, 0.3f},
                             .Lifetime = {0.3f, 0.55f},
                             .Speed = {0.2f, 1},
                             .Size = {0.35f, 0.7f},
                             .Colors = {Yellow, Amber},
                             .Spin = {-120, 120},
                             .SizeOverLife = {0.6f, 1, 0.6f, 0}});
}

// The fire is the root at layer 1, which leaves room for smoke and shockwave behind it and sparks
// in front. Its 16 puffs come as one burst, and the colours run from pale yellow to red over each
// puff's life.
ParticleSystem& BuildExplosion(Node& parent) {
    auto& fire = AddParticleLayer(parent, "Explosion", 1,
                                  {.Picture = "particles/puff",
                                   .Duration = 0.1f,
                                   .Burst = 16,
                                   .StartRadius = {0.1f, 0.5f},
                                   .Lifetime = {0.35f, 0.6f},
                                   .Speed = {3, 9},
                                   .Size = {1.3f, 2.2f},
                                   .Rotation = {0, 360},
                                   .Drag = 0.99f,
                                   .SizeOverLife = {0.4f, 1, 0.85f, 0},
                                   .ColorOverLife = Gradient::Through({Color::Hex(0xFFF3C4), Yellow, Orange, Red})});
    // The smoke starts at a radius of 0.5 to 0.9, outside the fire's 0.1 to 0.5, and lives up to
    // 0.85 against the fire's 0.6. So it shows around the fire and lingers after it, drifting up
    // through the positive gravity.
    AddParticleLayer(fire.GetNode(), "Smoke", 0,
                     {.Picture = "particles/puff",
                      .Duration = 0.1f,
                      .Burst = 12,
                      .StartRadius = {0.5f, 0.9f},
                      .Lifetime = {0.6f, 0.85f},
                      .Speed = {5, 9},
                      .Size = {1.2f, 2},
                      .Rotation = {0, 360},
                      .Colors = {Ash, Soot},
                      .Gravity = {0, 3},
                      .Drag = 0.98f,
                      .SizeOverLife = {0.2f, 1, 0.8f, 0}});
    // A single ring that grows from 0.1 to 1 times its size of 9, that is from 0.9 to 9. It ends
    // at full size, so it needs the fade to disappear smoothly. It shares layer 0 with the smoke.
    AddParticleLayer(fire.GetNode(), "Shockwave", 0,
                     {.Picture = "particles/ring",
                      .Duration = 0.1f,
                      .Burst = 1,
                      .Lifetime = 0.4f,
                      .Size = 9,
                      .Colors = {Amber},
                      .SizeOverLife = {0.1f, 0.6f, 0.85f, 1},
                      .ColorOverLife = Gradient::FadeOut(0.2f)});
    // The streaks turn to face their velocity, so that the picture lies along the line of flight.
    // They are the fastest part of the explosion, at 9 to 20 against at most 9 for fire and smoke.
    AddParticleLayer(fire.GetNode(), "Sparks", 2,
                     {.Picture = "particles/streak",
                      .Duration = 0.1f,
                      .Burst = 22,
                      .Lifetime = {0.3f, 0.6f},
                      .Speed = {9, 20},
                      .Size = {0.6f, 1.1f},
                      .Colors = {Yellow, Amber, Orange},
                      .Drag = 0.95f,
                      .FaceVelocity = true,
                      .SizeOverLife = {1, 0.8f, 0}});
    return fire;
}

} // namespace puzzle
