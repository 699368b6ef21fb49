#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"
#include "Velkit/ResourcePool/Pool.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {

/// Times are seconds. Each size runs through its range as the camera's size does through `CameraOrthoRange`.
struct WandViewConfig {
    /// Where the wand appears, offset from the camera's position.
    Vec3 PositionOffset{};
    /// From the wand's appearance to its first spark, and from its last to its exit.
    float WandCallbackDelay = 0;
    float WandDelayBeforeExitAnimation = 0;
    /// In cells a second.
    float WandParticlesMoveSpeed = 1;
    float DelayInWandParticles = 0;
    Vec2 CameraOrthoRange{};
    Vec2 WandSizeRange{};
    Vec2 WandTrailsWidthRange{};
    Ease PathParticlesEase = Ease::Linear;
    /// How many detours a spark makes; the upper end is not included.
    Vec2Int RandomPathPointsRange{};
    /// The percentage of the board, at each edge, that detours keep out of.
    float RegionsOffsetVerticalPadding = 0;
    float RegionsOffsetHorizontalPadding = 0;

    RECORD_FIELDS(PositionOffset, WandCallbackDelay, WandDelayBeforeExitAnimation, WandParticlesMoveSpeed,
                  DelayInWandParticles, CameraOrthoRange, WandSizeRange, WandTrailsWidthRange, PathParticlesEase,
                  RandomPathPointsRange, RegionsOffsetVerticalPadding, RegionsOffsetHorizontalPadding);
};

/// A wand rises over the board and casts a spark at each target. The use ends when it has left.
class WandProductionObject : public BaseBoosterProductionObject<WandApplicationData> {
public:
    void PlayBoosterProduction(const WandApplicationData& data, Action onComplete) override;

private:
    void OnCreate() override;
    Routine Cast(WandApplicationData data, Action onComplete);
    void ReleaseParticle(const WandApplicationData& data, const WandArrowData& target);
    float SizeByZoom(const WandApplicationData& data, Vec2 range) const;

    WandViewConfig _dataConfig = LoadConfig<WandViewConfig>("WandViewConfig");
    Ref<Node> _wandTransform;
    Ref<Animator> _wandAnimator;
    Ref<ParticleSystem> _particlesStartPoint;
    std::optional<Pool<ParticleSystem>> _wandParticlePool;
};

} // namespace velkit
