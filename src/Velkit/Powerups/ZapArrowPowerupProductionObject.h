#pragma once

#include "Velkit/Particles/ZapLaser.h"
#include "Velkit/Powerups/PowerupProductionData.h"
#include "Velkit/Streak/IStreakCarrier.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "puzzle/contracts/IArrowHandler.h"

namespace velkit {

/// The carrier's drop: the arrows to charge, one after another.
struct ZapArrowPowerupProductionData : BasePowerupProductionData {
    Ref<IStreakCarrierObject> StreakZapGun;
    std::vector<int> TargetArrowsIds;
    Ref<puzzle::IArrowHandler> ArrowHandler;
    Action OnComplete;
};

/// Times are seconds and lengths cells. Sizes run through their ranges as the camera's size does through its own.
struct ZapArrowProductionConfig {
    /// How long a laser stays.
    float ZappingDuration = 0;
    float FireParticleMoveSpeed = 1;
    Ease PathParticlesEase = Ease::Linear;
    Vec2 MidPointDeviationRange{};
    Vec2 ParticleMoveDurationRange{};
    Vec2 CameraOrthoRange{};
    Vec2 FirePowerupParticleSizeRange{};
    Vec2 ParticleTrailsWidthRange{};

    RECORD_FIELDS(ZappingDuration, FireParticleMoveSpeed, PathParticlesEase, MidPointDeviationRange,
                  ParticleMoveDurationRange, CameraOrthoRange, FirePowerupParticleSizeRange, ParticleTrailsWidthRange);
};

/// The zap's lasers, and the sparks with which a charged arrow burns another.
class ZapArrowPowerupProductionObject : public Component {
public:
    void PlayPowerupAnimation(const ZapArrowPowerupProductionData& data);
    /// On the board of the last drop.
    void PlayPowerupForAshArrow(const AshArrowsProductionData& data);

private:
    void OnCreate() override;
    /// Takes the next target, or ends the drop.
    void ProduceZap();
    void ShootZapLaser(int arrowId, Vec3 position);
    void FlySpark(Vec3 start, Vec3 tail, int targetArrowId);
    float SizeByZoom(Vec2 range) const;
    puzzle::IArrowHandler& Arrows() const { return *_zapProductionData.ArrowHandler; }

    ZapArrowProductionConfig _config = LoadConfig<ZapArrowProductionConfig>("ZapArrowProductionConfig");
    std::optional<Pool<ZapLaser>> _zapLaserPool;
    std::optional<Pool<ParticleSystem>> _zapArrowParticlePool;
    ZapArrowPowerupProductionData _zapProductionData;
    std::size_t _currentTargetNum = 0;
};

} // namespace velkit
