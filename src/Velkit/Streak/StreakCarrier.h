#pragma once

#include "Velkit/Streak/IStreakCarrier.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace velkit {

/// Times are seconds.
struct StreakCarrierConfig {
    float ZapGunMeshSize = 1;
    /// Both count from the carrier's turn in the level's start. A hard level, which has had its warning, skips the
    /// first.
    float ZapGunAppearDelay = 0;
    float ShootDelayAfterAppearance = 0;
    float ZapGunRotateDuration = 0;
    float ZapGunHideDelay = 0;
    /// The carrier's hull, by tier.
    std::vector<Sprite> ZapGunTextures;

    RECORD_FIELDS(ZapGunMeshSize, ZapGunAppearDelay, ShootDelayAfterAppearance, ZapGunRotateDuration, ZapGunHideDelay,
                  ZapGunTextures);
};

struct StreakCarrierRefs {
    Ref<Node> StreakObj;
    /// Has the states "ShowZapGun", "ShootZapGun" and "HideZapGun".
    Ref<engine::Animator> Animator;
    Ref<ui::Image> GunMesh;
    /// Unturned, the gun points straight down.
    Ref<Node> GunRotationObj;
    Ref<Node> GunShootPoint;
    Ref<ParticleSystem> PoofParticles;
    std::vector<Ref<Node>> Propellers;
};

/// The little drone that flies in over the board with the streak's zap gun. Input is blocked while it works.
class StreakCarrier : public Component, public IStreakCarrierObject {
public:
    /// `parent` covers the screen.
    static StreakCarrier& Create(Node& parent);
    explicit StreakCarrier(StreakCarrierRefs refs) : _refs(std::move(refs)) {}

    void UpdateState(IStreakCarrier& carrier);
    void PlayStreakAnimation(Action callback, int streakTierIndex);
    /// Hides it and drops whatever it was about to do.
    void Reset();

    Node& GunShootPoint() const override { return *_refs.GunShootPoint; }
    void TurnToTarget(Vec3 targetPos, Action onComplete) override;
    void HideZapGun() override;

private:
    void ShowZapGun();
    void DropPowerups();
    void PlayPropellerSequence();

    StreakCarrierRefs _refs;
    StreakCarrierConfig _config = LoadConfig<StreakCarrierConfig>("StreakCarrierConfig");
    Ref<IStreakCarrier> _streakCarrierHandler;
    Action _callBack;
    /// Owns everything that one visit schedules.
    Scope _visit;
};

} // namespace velkit
