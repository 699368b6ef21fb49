#pragma once

#include "Velkit/Kit.h"

namespace engine {
class ParticleSystem;
}

namespace velkit {

/// An effect, and what to do once it has stopped.
struct ParticleData {
    Ref<engine::ParticleSystem> ParticleSystem;
    Action onComplete;
};

class IParticleHandler {
public:
    virtual ~IParticleHandler() = default;

    virtual void Initialize(ParticleData particleData, Color color) = 0;
};

/// Tints an effect and says when it has stopped, so that a pooled one can return itself.
class ParticleHandler final : public Component, public IParticleHandler {
public:
    void Initialize(ParticleData particleData, Color color) override;
    /// Runs the data's action, then fires `onComplete`.
    void OnParticleSystemStopped();

    Signal<> onComplete;
    /// When off, the effect's own template must call `OnParticleSystemStopped`.
    bool forceStopActionToCallback = true;
    /// The layers that take the colour.
    std::vector<Ref<ParticleSystem>> particleColor;

private:
    ParticleData _particleData;
    Scope _listening;
};

} // namespace velkit
