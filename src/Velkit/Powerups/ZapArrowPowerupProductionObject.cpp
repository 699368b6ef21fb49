/*
 * Plays the zap in two parts that share one board. A drop works through its targets as a chain of
 * callbacks: ProduceZap turns the gun, ShootZapLaser fires and charges the arrow, and the end of
 * the laser calls ProduceZap again until no target is left. PlayPowerupForAshArrow later sends
 * sparks to the arrows that a charged one burns. It needs an earlier drop, since the arrow handler
 * comes from the drop's record. Lasers and sparks are taken from pools and given back when done.
 */
#include "Velkit/Powerups/ZapArrowPowerupProductionObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Gameplay/IGameplayView.h"
#include "Velkit/Particles/BoardEffects.h"
#include "Velkit/Particles/ParticlesUtilitySystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void ZapArrowPowerupProductionObject::OnCreate() {
    const auto spark = [](Node& parent) -> ParticleSystem& { return AddComet(parent, BoardEffects::Electric); };
    _zapLaserPool.emplace(GetNode(), ZapLaser::Create, 1, 10);
    _zapArrowParticlePool.emplace(GetNode(), spark, 2, 10);
}

void ZapArrowPowerupProductionObject::PlayPowerupAnimation(const ZapArrowPowerupProductionData& data) {
    // Copied, because the chain of callbacks goes on after this call has returned.
    _zapProductionData = data;
    _currentTargetNum = 0;
    ProduceZap();
}

void ZapArrowPowerupProductionObject::ProduceZap() {
    ZapArrowPowerupProductionData& drop = _zapProductionData;
    // With targets {4, 9} the first two calls shoot, and the third finds index 2 at size 2 and
    // ends the drop. An empty list ends at once.
    if (_currentTargetNum >= drop.TargetArrowsIds.size()) {
        drop.StreakZapGun->HideZapGun();
        InvokeOnce(drop.OnComplete);
        return;
    }
    const int arrowId = drop.TargetArrowsIds[_currentTargetNum++];
    const Vec3 position = Arrows().GetArrowStrikePosition(arrowId);
    drop.StreakZapGun->TurnToTarget(position, Bind(*this, [=, this] { ShootZapLaser(arrowId, position); }));
}

void ZapArrowPowerupProductionObject::ShootZapLaser(int arrowId, Vec3 position) {
    if (IUISystem& ui = Systems().UISystem(); ui.IsViewActive(Views::GameplayView)) {
        ui.GetView(Views::GameplayView).As<IGameplayView>().ZapUIOverlayGlow();
    }
    ZapLaser& laser = _zapLaserPool->Get();
    laser.GetNode().SetActive(true);
    laser.SetupLaser(_zapProductionData.StreakZapGun->GunShootPoint(), position,
                     Bind(*this, [this, &laser] { _zapLaserPool->Add(laser); }));

    // Both times count from the start of the sequence: the arrow is charged when the laser reaches
    // it, and the laser is told to finish after ZappingDuration.
    tween::Sequence(*this)
        .Owner(Arrows().LevelScope())
        .InsertCallback(laser.GetLaserReachDelay(), [this, arrowId] { Arrows().AddZapBehaviourToArrow(arrowId); })
        .InsertCallback(_config.ZappingDuration, [this, &laser] { laser.FinishLaser([this] { ProduceZap(); }); });
}

void ZapArrowPowerupProductionObject::PlayPowerupForAshArrow(const AshArrowsProductionData& data) {
    for (const int arrowId : data.TargetAshArrows) {
        // The arrow leaves the grid at once, before its sparks have flown.
        Arrows().ForceRemoveFromGrid(arrowId);
        for (const int partId : Arrows().GetArrowIds(arrowId)) {
            FlySpark(data.StartPosition, Arrows().GetArrowTailPosition(partId), arrowId);
        }
    }
}

void ZapArrowPowerupProductionObject::FlySpark(Vec3 start, Vec3 tail, int targetArrowId) {
    const float size = SizeByZoom(_config.FirePowerupParticleSizeRange);
    ParticleSystem& spark = _zapArrowParticlePool->Get();
    spark.GetNode().SetPosition(start);
    spark.GetNode().SetLocalScale(size);
    // The width is divided by the node's scale to cancel it: a trail of 0.2 at size 0.5 is set as
    // 0.4. The check keeps a size of 0 from dividing by zero.
    spark.SetTrailWidth(size > 0 ? SizeByZoom(_config.ParticleTrailsWidthRange) / size : 0);
    spark.GetNode().SetActive(true);

    const auto onReach = [this, &spark, tail, size, targetArrowId] {
        BoardEffects::Burst(tail, size * 2, BoardEffects::Electric);
        _zapArrowParticlePool->Add(spark);
        Arrows().ConvertArrowToAsh(targetArrowId);
    };
    const Vec2 deviation = _config.MidPointDeviationRange;
    const Vec3 middle = ParticlesUtilitySystem::GetDeviatedMidPoint(start, tail, deviation.x, deviation.y);
    ParticlesUtilitySystem::MoveParticleWithSway(spark.GetNode(), {start, middle, tail}, _config.FireParticleMoveSpeed,
                                                 _config.PathParticlesEase, _config.ParticleMoveDurationRange, onReach)
        .Owner(Arrows().LevelScope());
}

float ZapArrowPowerupProductionObject::SizeByZoom(Vec2 range) const {
    // Read at launch, so a spark keeps its size if the camera zooms during the flight.
    const float orthoSize = Systems().CameraSystem().Camera()->OrthographicSize();
    return ParticlesUtilitySystem::GetAdjustedSize(orthoSize, range, _config.CameraOrthoRange);
}

} // namespace velkit
