/*
 * Works out trail widths from the camera's zoom, and flight paths and times for particles. Both
 * flights measure their path with CalculatePathDuration and hand it to Fly, which runs a smooth
 * curve through the points. The firework flight invents its middle points and takes as long as its
 * speed needs, while the sway flight gets its path from the caller and keeps its time within a
 * range.
 */
#include "Velkit/Particles/ParticlesUtilitySystem.h"

#include "Velkit/Extensions/VectorExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit::ParticlesUtilitySystem {
namespace {

Tween Fly(Node& particle, std::vector<Vec3> path, float seconds, Ease ease, Action onComplete) {
    return tween::Path(particle, std::move(path), seconds, PathType::CatmullRom)
        .Ease(ease)
        .OnComplete(std::move(onComplete));
}

float RandomInside(float extent, float paddingPercent) {
    // The padding applies at both ends: an extent of 10 with 20 percent gives values from 2 to 8.
    // The board is taken to start at 0.
    const float padding = extent * paddingPercent / 100;
    return Rng().Range(padding, extent - padding);
}

} // namespace

float CalculatePathDuration(std::span<const Vec3> path, float baseSpeed, bool clampDuration, Vec2 durationRange) {
    if (baseSpeed <= 0) {
        throw ArgumentError("A particle's speed must be above 0.");
    }
    // An empty path has length 0. A length of 12 at speed 4 takes 3 seconds, and a clamp to the
    // range 0.5 to 2 makes that 2.
    const float seconds = (path.empty() ? 0 : Vector3Extensions::GetTotalLength(path)) / baseSpeed;
    return clampDuration ? Clamp(seconds, durationRange.x, durationRange.y) : seconds;
}

float GetAdjustedSize(float orthoSize, Vec2 sizeRange, Vec2 camOrthoRange) {
    // With sizes 1 to 3 and zooms 5 to 10, a zoom of 7.5 lies halfway and gives 2.
    return Lerp(sizeRange.x, sizeRange.y, InverseLerp(camOrthoRange.x, camOrthoRange.y, orthoSize));
}

void AdjustParticleSizeForCamOrtho(std::span<const Ref<ParticleSystem>> particles, float orthoSize, Vec2 widthRange,
                                   Vec2 camOrthoRange) {
    for (const auto& particle : particles) {
        particle->SetTrailWidth(GetAdjustedSize(orthoSize, widthRange, camOrthoRange));
    }
}

Vec3 GetDeviatedMidPoint(Vec3 startPoint, Vec3 endPoint, float minDeviation, float maxDeviation) {
    // At right angles to both the flight and the up axis, so the push is level. The points must
    // differ in more than height, or there is no such direction.
    const Vec3 side = Normalized(glm::cross(endPoint - startPoint, axis::Up));
    const float sign = Rng().Range(0, 2) == 1 ? 1.0f : -1.0f;
    return (startPoint + endPoint) / 2.0f + side * (sign * Rng().Range(minDeviation, maxDeviation));
}

Tween MoveParticleLikeFirework(Node& particle, Vec3 startPoint, Vec3 endPoint, Vec2 gridSize,
                               Vec2Int randomPathPointsRange, float regionsOffsetVerticalPadding,
                               float regionsOffsetHorizontalPadding, float wandParticlesMoveSpeed,
                               Ease pathParticlesEase, Action onComplete) {
    std::vector<Vec3> path{startPoint};
    // A range of 2 to 5 gives two, three or four points; with none, the path is just start and
    // end. All of them keep the start's height.
    for (int left = Rng().Range(randomPathPointsRange.x, randomPathPointsRange.y); left > 0; --left) {
        const float x = RandomInside(gridSize.x, regionsOffsetHorizontalPadding);
        const float z = RandomInside(gridSize.y, regionsOffsetVerticalPadding);
        path.emplace_back(x, startPoint.y, z);
    }
    path.push_back(endPoint);

    particle.SetPosition(startPoint);
    // Measured in a statement of its own, since the path is moved away in the next.
    const float seconds = CalculatePathDuration(path, wandParticlesMoveSpeed, false);
    return Fly(particle, std::move(path), seconds, pathParticlesEase, std::move(onComplete));
}

Tween MoveParticleWithSway(Node& particle, std::vector<Vec3> path, float particlesMoveSpeed, Ease pathParticlesEase,
                           Vec2 durationRange, Action onComplete) {
    const float seconds = CalculatePathDuration(path, particlesMoveSpeed, true, durationRange);
    return Fly(particle, std::move(path), seconds, pathParticlesEase, std::move(onComplete));
}

} // namespace velkit::ParticlesUtilitySystem
