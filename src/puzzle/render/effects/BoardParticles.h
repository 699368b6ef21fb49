#pragma once

#include "engine/particles/ParticleSystem.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// The puffs that a popped tunnel leaves; they take its start colour.
ParticleSystem& CreateTunnelPoof(Node& parent);

/// The ring and dots of a tap, about one unit across, with a `ParticleHandler` that tints both.
ParticleSystem& CreateTouchParticle(Node& parent);

} // namespace puzzle
