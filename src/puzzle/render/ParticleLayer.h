#pragma once

#include "engine/particles/ParticleSystem.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// A particle system on a new child of `parent`, drawn with the board's particles. `layer` counts up from the back of
/// an effect of several layers.
ParticleSystem& AddParticleLayer(Node& parent, std::string name, int layer, ParticleEffect effect);

} // namespace puzzle
