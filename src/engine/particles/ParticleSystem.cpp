/*
 * Simulates particles and decides when an effect is over. Begin enters a system in the one
 * ParticleRunner, which advances the playing systems in the Particles phase. Advance first ages
 * and moves the live particles, then drops the finished ones and only then emits, so a newborn is
 * not moved until the next frame. Play, Stop and Clear act on every system found under the node.
 * Left to itself, a system stops playing only when neither it nor its layers emit or hold
 * particles.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Advances the systems that are playing. It has its own random numbers, so that effects never alter the game's.
class ParticleRunner final : public Object {
public:
    ParticleRunner() {
        Engine::Current().On(Phase::Particles).Subscribe(*this, [this] { Advance(); });
    }

    void Add(ParticleSystem& system) {
        // The flag keeps a system that is played twice from being listed twice, which would
        // advance it twice a frame.
        if (!std::exchange(system._isListed, true)) {
            _systems.emplace_back(system);
        }
    }

private:
    void Advance() {
        // By index, since a system that stops may start others.
        for (size_t i = 0; i < _systems.size(); ++i) {
            // Advancing can fire Stopped, whose handlers may append to the list and move its
            // storage, so a plain pointer is held rather than a reference into it. A newly
            // appended system is advanced in this same pass.
            if (ParticleSystem* system = _systems[i].Get(); system && system->_isPlaying) {
                system->Advance(_random);
            }
        }
        // Removal waits until the pass is over, so a system restarted by a handler keeps its
        // place. Clearing _isListed along with the entry lets a later Begin list the system again.
        std::erase_if(_systems, [](const Ref<ParticleSystem>& system) {
            if (system) {
                system->_isListed = system->_isPlaying;
            }
            return !system || !system->_isListed;
        });
    }

    std::vector<Ref<ParticleSystem>> _systems;
    Random _random{Engine::Current().Options().Seed};
};

namespace {

// The least lifetime and cycle length. Both are divided by, and a zero would give a value that is
// not a number.
constexpr float ShortestSeconds = 1e-3f;

float Pick(Between range, Random& random) {
    return Lerp(range.Min, range.Max, random.Value());
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* layer : GetNode().FindAllInChildren<ParticleSystem>()) {
        layer->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* layer : GetNode().FindAllInChildren<ParticleSystem>()) {
        layer->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* layer : GetNode().FindAllInChildren<ParticleSystem>()) {
        layer->_particles.clear();
    }
    Engine::RequestRedraw();
}

size_t ParticleSystem::BatchKey() const {
    // One key for all, so that the layers of an effect are drawn in the order they were added.
    return BatchKeyFor(Shading::Glyph, {});
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_effect.PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
    _isPlaying = false;
    _isEmitting = false;
}

void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _isPlaying = true;
    _isEmitting = true;
    _isBurstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and Emit gives birth to nothing until it reaches
    // zero.
    _time = -_effect.StartDelay;
    _owed = 0;
    // Forgets where the last play ended, so that moving the node in between does not count as
    // travel.
    _lastPosition.reset();
    AppLocal<ParticleRunner>().Add(*this);
}

void ParticleSystem::Advance(Random& random) {
    const float seconds = _effect.UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const bool wasShowing = !_particles.empty();
    for (Particle& particle : _particles) {
        Fly(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime && p.Trail.empty(); });
    if (_isEmitting) {
        Emit(seconds, random);
    }

    // The frame on which the last particle goes needs a redraw too, or its picture would stay on
    // the screen.
    if (wasShowing || !_particles.empty()) {
        Engine::RequestRedraw();
    }
    // _isPlaying is cleared before the signal fires, so a handler that calls Play is not undone.
    if (!_isEmitting && _particles.empty() && !HasLayersPlaying()) {
        _isPlaying = false;
        Stopped.Fire();
    }
}

void ParticleSystem::Emit(float seconds, Random& random) {
    const Vec3 position = GetNode().Position();
    // Recorded even during the start delay, so that the distance covered while waiting is not paid
    // out at once when emission starts.
    const Vec3 from = std::exchange(_lastPosition, position).value_or(position);
    _time += seconds;
    if (_time < 0) {
        return;
    }

    if (std::exchange(_isBurstDue, false)) {
        for (int i = 0; i < std::min(_effect.Burst, _effect.MaxParticles); ++i) {
            Spawn(position, random);
        }
    }

    // The steady stream is spread along the way the node came, so that a fast one leaves no clumps.
    const float scale = LargestScale(GetNode().WorldMatrix());
    // Dividing by the scale turns world distance into the node's units, in which PerUnitMoved is
    // given.
    const float moved = scale > 0 ? glm::distance(from, position) / scale : 0;
    _owed += _effect.PerSecond * seconds + _effect.PerUnitMoved * moved;
    // At 100 a second and 60 frames a second, 1.67 are owed: one is born and 0.67 carried over, so
    // the next frame has 2.33 and bears two. Whole particles above the cap are dropped, not saved
    // up.
    const int count = std::min(FloorToInt(_owed), _effect.MaxParticles);
    _owed -= std::floor(_owed);
    // Counting from 1 leaves out the starting point, which the frame before has covered: four
    // births fall at a quarter, a half, three quarters and the end of the way.
    for (int i = 1; i <= count; ++i) {
        Spawn(Lerp(from, position, static_cast<float>(i) / static_cast<float>(count)), random);
    }

    if (_time >= _effect.Duration) {
        // Keeps the overshoot, so that cycles do not drift: with a Duration of 1, a time of 1.02
        // becomes 0.02. The clock does not go below zero again, so the start delay is not
        // repeated, and the next burst comes on the following frame.
        _time = std::fmod(_time, std::max(_effect.Duration, ShortestSeconds));
        _isEmitting = _effect.Looping;
        _isBurstDue = true;
    }
}

void ParticleSystem::Spawn(Vec3 anchor, Random& random) {
    if (ParticleCount() >= _effect.MaxParticles) {
        return;
    }
    // With a Direction of 90 and a Spread of 360, a random value of 0.25 gives a heading of 0
    // degrees, to the right.
    const float angle = (_effect.Direction + _effect.Spread * (random.Value() - 0.5f)) * DegreesToRadians;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 inArea{random.Value() - 0.5f, random.Value() - 0.5f};
    const auto& colors = _effect.Colors;
    Particle& particle = _particles.emplace_back(Particle{
        .Where = {anchor, inArea * _effect.StartArea + heading * Pick(_effect.StartRadius, random)},
        .Velocity = heading * Pick(_effect.Speed, random),
        .Lifetime = std::max(Pick(_effect.Lifetime, random), ShortestSeconds),
        .Size = Pick(_effect.Size, random),
        .Rotation = Pick(_effect.Rotation, random),
        .Spin = Pick(_effect.Spin, random),
        .Flutter = Pick(_effect.Flutter, random),
        .Tint = colors.empty() ? colors::White : colors[random.Range(0, static_cast<int>(colors.size()))],
    });
    ExtendTrail(particle);
}

void ParticleSystem::Fly(Particle& particle, float seconds) const {
    particle.Age += seconds;
    if (particle.Age < particle.Lifetime) {
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // as much as one whole step. A Drag of 1 leaves about 37% of the speed after a second.
        particle.Velocity = (particle.Velocity + _effect.Gravity * seconds) * std::exp(-_effect.Drag * seconds);
        particle.Where.Offset += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        if (_effect.FollowNode) {
            particle.Where.Anchor = GetNode().Position();
        }
    }
    ExtendTrail(particle);
}

void ParticleSystem::ExtendTrail(Particle& particle) const {
    auto& trail = particle.Trail;
    // Age goes on growing after the particle's life ends, so old points still expire while no new
    // ones are added. Once the trail is empty, Advance can drop the particle.
    std::erase_if(trail, [&](const TrailPoint& point) { return particle.Age - point.Age >= _effect.Trail.Seconds; });
    if (_effect.Trail.Seconds <= 0 || particle.Age >= particle.Lifetime) {
        return;
    }
    // A resting particle renews its last point instead of piling up equal ones, which would add
    // segments of no length to the stroke.
    if (!trail.empty() && trail.back().Where == particle.Where) {
        trail.pop_back();
    }
    trail.push_back({particle.Where, particle.Age});
}

bool ParticleSystem::HasLayersPlaying() const {
    return std::ranges::any_of(GetNode().FindAllInChildren<ParticleSystem>(), [this](const ParticleSystem* layer) {
        return layer != this && (layer->_isEmitting || !layer->_particles.empty());
    });
}

} // namespace engine
