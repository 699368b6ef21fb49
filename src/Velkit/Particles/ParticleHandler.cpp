/*
 * Colours an effect's layers and passes its stop on to the stored action and the signal.
 */
#include "Velkit/Particles/ParticleHandler.h"

#include "engine/particles/ParticleSystem.h"

namespace velkit {

void ParticleHandler::Initialize(ParticleData particleData, Color color) {
    _particleData = std::move(particleData);
    for (const auto& layer : particleColor) {
        layer->SetStartColor(color);
    }
    // Drops the listener of an earlier use; without this, a reused handler would report one stop
    // twice.
    _listening.Reset();
    if (forceStopActionToCallback) {
        _particleData.ParticleSystem->Stopped.Subscribe(_listening, [this] { OnParticleSystemStopped(); });
    }
}

void ParticleHandler::OnParticleSystemStopped() {
    Invoke(_particleData.onComplete);
    onComplete.Fire();
}

} // namespace velkit
