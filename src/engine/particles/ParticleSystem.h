#pragma once

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stroke.h"

namespace engine {

/// Plays a `ParticleEffect`. An effect of several layers is a system with more systems on child nodes: playing,
/// stopping and clearing reach them all. Deactivating the node clears it without a `Stopped`.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleEffect effect = {}) : _effect(std::move(effect)) {}

    /// Changes apply to particles born from now on, and to how all of them fly.
    ParticleEffect& Effect() { return _effect; }
    void SetStartColor(Color color) { _effect.Colors.assign(1, color); }
    void SetTrailWidth(float width) { SetAndRedraw(_effect.Trail.Width, width); }

    /// Starts emitting from the beginning, leaving live particles be. The first are born late in the frame, so the
    /// node may still be placed and the colour set. Does nothing on an inactive node.
    void Play();
    /// Emits no more; live particles run their course.
    void Stop();
    /// Removes the live particles.
    void Clear();

    /// Whether it is emitting, or any of it is still to be seen.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Fires once when the emission has ended and the last particle has gone, here and in the layers below.
    Signal<> Stopped;

    void Draw(DrawList& list) override;
    size_t BatchKey() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleRunner;

    /// A place in the camera's plane around a point of the world.
    struct Place {
        Vec3 Anchor;
        Vec2 Offset;

        bool operator==(const Place&) const = default;
    };
    struct TrailPoint {
        Place Where;
        float Age;
    };
    struct Particle {
        Place Where;
        Vec2 Velocity;
        float Age = 0;
        float Lifetime = 1;
        float Size = 1;
        float Rotation = 0;
        float Spin = 0;
        float Flutter = 0;
        Color Tint;
        /// Oldest first.
        std::vector<TrailPoint> Trail;
    };

    void Begin();
    void Advance(Random& random);
    void Emit(float seconds, Random& random);
    void Spawn(Vec3 anchor, Random& random);
    void Fly(Particle& particle, float seconds) const;
    void ExtendTrail(Particle& particle) const;
    bool HasLayersPlaying() const;

    Color ColorOf(const Particle& particle) const;
    void DrawTrail(DrawList& list, const Particle& particle, float scale);
    void DrawParticle(DrawList& list, const Particle& particle, float scale) const;

    ParticleEffect _effect;
    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _isEmitting = false;
    bool _isListed = false;
    bool _isBurstDue = false;
    /// Within the current cycle; negative during the start delay.
    float _time = 0;
    /// The fraction of a particle that is owed.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;

    std::vector<Vec3> _trailPoints;
    Stroke _trailStroke;
};

} // namespace engine
