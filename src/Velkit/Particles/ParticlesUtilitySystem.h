#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

/// Sizes particles by the board camera's zoom, and flies them over the board. A range runs from its x to its y.
namespace velkit::ParticlesUtilitySystem {

float CalculatePathDuration(std::span<const Vec3> path, float baseSpeed, bool clampDuration, Vec2 durationRange = {});
/// The size that lies in `sizeRange` as `orthoSize` lies in `camOrthoRange`.
float GetAdjustedSize(float orthoSize, Vec2 sizeRange, Vec2 camOrthoRange);
/// Sets each system's trail width by the zoom.
void AdjustParticleSizeForCamOrtho(std::span<const Ref<ParticleSystem>> particles, float orthoSize, Vec2 widthRange,
                                   Vec2 camOrthoRange);
/// The middle of a flight, pushed a random distance to a random side.
Vec3 GetDeviatedMidPoint(Vec3 startPoint, Vec3 endPoint, float minDeviation, float maxDeviation);

// Both flights return their tween. Chain `.Owner(...)` onto it for a flight that must end before the particle does.

/// Curves through random points of the board, which stay the paddings (in percent) inside its edges.
/// `randomPathPointsRange` does not include its upper end.
Tween MoveParticleLikeFirework(Node& particle, Vec3 startPoint, Vec3 endPoint, Vec2 gridSize,
                               Vec2Int randomPathPointsRange, float regionsOffsetVerticalPadding,
                               float regionsOffsetHorizontalPadding, float wandParticlesMoveSpeed,
                               Ease pathParticlesEase, Action onComplete);
/// Curves along `path`, on whose first point the caller has placed the particle.
Tween MoveParticleWithSway(Node& particle, std::vector<Vec3> path, float particlesMoveSpeed, Ease pathParticlesEase,
                           Vec2 durationRange, Action onComplete);

} // namespace velkit::ParticlesUtilitySystem
