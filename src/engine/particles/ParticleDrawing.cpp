/*
 * Draws the live particles of a system, first all the trails and then all the pictures, so that no
 * trail covers a picture. Offsets and sizes are kept in the node's units within the camera's
 * plane; InWorld and the node's largest scale turn them into world space for the current view.
 * Colour and size are looked up by the share of its life that a particle has spent.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The value at `time`, from 0 to 1, of values at even steps; 1 when there are none.
float Sample(const std::vector<float>& values, float time) {
    if (values.size() < 2) {
        return values.empty() ? 1 : values[0];
    }
    const float place = Clamp01(time) * static_cast<float>(values.size() - 1);
    // Capped at the last pair, so that time 1 still has two values to blend: of three values,
    // place is 2, before is 1, and a share of 1 gives the third.
    const size_t before = std::min(static_cast<size_t>(FloorToInt(place)), values.size() - 2);
    return Lerp(values[before], values[before + 1], place - static_cast<float>(before));
}

Vec3 InWorld(const Viewpoint& view, Vec2 offset) {
    return view.Right * offset.x + view.Up * offset.y;
}

} // namespace

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) {
        return;
    }
    const auto saved = list.Save();
    const float scale = LargestScale(GetNode().WorldMatrix());
    for (const Particle& particle : _particles) {
        DrawTrail(list, particle, scale);
    }
    list.SetBlend(_effect.Blending);
    for (const Particle& particle : _particles) {
        DrawParticle(list, particle, scale);
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return Tint() * particle.Tint * _effect.ColorOverLife.Evaluate(particle.Age / particle.Lifetime);
}

void ParticleSystem::DrawTrail(DrawList& list, const Particle& particle, float scale) {
    if (particle.Trail.size() < 2) {
        return;
    }
    const Viewpoint& view = list.View();
    _trailPoints.clear();
    // Trails are stored oldest first, but the stroke's start width and first colour belong at the
    // particle, so the points go in newest first.
    for (auto point = particle.Trail.rbegin(); point != particle.Trail.rend(); ++point) {
        _trailPoints.push_back(point->Where.Anchor + InWorld(view, point->Where.Offset * scale));
    }
    const ParticleTrail& trail = _effect.Trail;
    const float width = trail.Width * scale;
    const StrokeStyle style{.StartWidth = width, .EndWidth = width * trail.EndWidthFactor, .Colors = &trail.Colors};
    _trailStroke.Build(_trailPoints, style, view, view.PixelsPerUnitAt(_trailPoints.front()));
    list.DrawStroke(_trailStroke, {.Blending = _effect.Blending}, ColorOf(particle), trail.Colors);
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float scale) const {
    const float width = particle.Size * Sample(_effect.SizeOverLife, particle.Age / particle.Lifetime);
    // A particle past its lifetime stays in the list while its trail runs out, and then only the
    // trail is drawn.
    if (particle.Age >= particle.Lifetime || width <= 0) {
        return;
    }
    const Sprite picture = _effect.Picture;
    const float height = picture ? width * picture.Size().y / picture.Size().x : width;
    const float heading = _effect.FaceVelocity ? std::atan2(particle.Velocity.y, particle.Velocity.x) : 0;
    const float angle = heading + particle.Rotation * DegreesToRadians;
    const Vec2 across(std::cos(angle) * scale, std::sin(angle) * scale);
    // Shrinks and flips the picture's upward axis to look like turning over. With a Flutter of 2
    // it is edge-on at 0.125 seconds and upside down at 0.25; a Flutter of 0 keeps it at 1.
    const float tumble = std::cos(2 * Pi * particle.Flutter * particle.Age);

    const Viewpoint& view = list.View();
    // The scale is already in these axes, so the rectangle below takes the unscaled width and
    // height.
    list.SetTransform({Vec4(InWorld(view, across), 0), Vec4(InWorld(view, Vec2(-across.y, across.x) * tumble), 0),
                       Vec4(view.Forward, 0),
                       Vec4(particle.Where.Anchor + InWorld(view, particle.Where.Offset * scale), 1)});
    list.DrawSprite(picture, Rect::FromCenter({0, 0}, {width, height}), ColorOf(particle));
}

} // namespace engine
