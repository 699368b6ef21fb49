/*
 * Builds the two layered particle effects of the board, each as a main layer with a second layer
 * hung under its node. Since the second layer is a child, moving, scaling or activating the
 * returned system's node carries both. The tap effect also gets a handler that knows both layers,
 * while the tunnel effect leaves tinting to its caller. TouchFeedbackController passes the tap
 * builder to its pool as the factory.
 */
#include "puzzle/render/effects/BoardParticles.h"

#include "Velkit/Particles/ParticleHandler.h"
#include "puzzle/render/ParticleLayer.h"

namespace puzzle {

// Only the puffs are returned, so a start colour set on the result reaches them and not the
// sparks, which carry a fixed colour.
ParticleSystem& CreateTunnelPoof(Node& parent) {
    ParticleSystem& puffs = AddParticleLayer(parent, "TunnelPoof", 0,
                                             {.Picture = "particles/puff",
                                              .Duration = 0.1f,
                                              .Burst = 16,
                                              .StartRadius = {0.1f, 0.7f},
                                              .Lifetime = {0.4f, 0.7f},
                                              .Speed = {1.5f, 4.5f},
                                              .Size = {0.6f, 1.1f},
                                              .Rotation = {0, 360},
                                              .Drag = 0.98f,
                                              .Spin = {-90, 90},
                                              .SizeOverLife = {0.6f, 1, 0.8f, 0},
                                              .ColorOverLife = Gradient::FadeOut(0.5f)});
    // Sparks can live 0.75 seconds and puffs 0.7, so the effect is not over when the last puff
    // fades.
    AddParticleLayer(puffs.GetNode(), "Sparks", 0,
                     {.Picture = "particles/spark",
                      .Duration = 0.1f,
                      .Burst = 9,
                      .StartRadius = 0.5f,
                      .Lifetime = {0.45f, 0.75f},
                      .Speed = {4, 8},
                      .Size = {0.35f, 0.6f},
                      .Colors = {Color::Hex(0xFFCB45)},
                      .Drag = 0.97f,
                      .SizeOverLife = {1, 1, 0}});
    return puffs;
}

// The ring has size 1 and grows from a quarter of that to the whole, so the scale of its node is
// the final width of the ring.
ParticleSystem& CreateTouchParticle(Node& parent) {
    ParticleSystem& ring = AddParticleLayer(parent, "TouchParticle", 0,
                                            {.Picture = "particles/ring",
                                             .Duration = 0.05f,
                                             .Burst = 1,
                                             .Lifetime = 0.34f,
                                             .Size = 1,
                                             .SizeOverLife = {0.25f, 0.68f, 0.9f, 1},
                                             .ColorOverLife = Gradient::FadeOut(0.15f)});
    // A dot may live 0.4 seconds against the ring's 0.34, so recycling must not be timed by the
    // ring alone.
    ParticleSystem& dots = AddParticleLayer(ring.GetNode(), "Dots", 0,
                                            {.Picture = "particles/dot",
                                             .Duration = 0.05f,
                                             .Burst = 7,
                                             .StartRadius = 0.22f,
                                             .Lifetime = {0.28f, 0.4f},
                                             .Speed = {1.6f, 2.4f},
                                             .Size = {0.07f, 0.12f},
                                             .Drag = 0.99f,
                                             .SizeOverLife = {1, 1, 0}});
    // The handler sits on the ring's node, where TouchFeedbackController looks for it, and must
    // list both layers or the dots would miss the combo colour.
    ring.GetNode().Add<ParticleHandler>().particleColor = {ring, dots};
    return ring;
}

} // namespace puzzle
