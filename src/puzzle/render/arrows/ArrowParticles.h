#pragma once

#include "puzzle/Puzzle.h"

namespace engine {
class ParticleSystem;
}

// The particle effects of the arrows. None is additive: light added to the light theme's white would not show.
namespace puzzle {

/// The flame that runs along an arrow as it burns, shedding sparks and ash.
ParticleSystem& BuildAshSpark(Node& parent);
/// The glitter behind a golden arrow. It waits to be played.
ParticleSystem& BuildGoldenTrail(Node& parent);
/// A bomb's blast. It plays whenever its node is activated.
ParticleSystem& BuildExplosion(Node& parent);

} // namespace puzzle
