/*
 * Puts a particle system on a new child node and sorts it at the board's particle order plus the
 * layer, so layer 2 is drawn at 42.
 */
#include "puzzle/render/ParticleLayer.h"

#include "puzzle/render/BoardOrder.h"

namespace puzzle {

ParticleSystem& AddParticleLayer(Node& parent, std::string name, int layer, ParticleEffect effect) {
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(effect));
    system.SetSortingOrder(BoardOrder::Particles + layer);
    return system;
}

} // namespace puzzle
