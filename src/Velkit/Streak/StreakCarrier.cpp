/*
 * Plays one visit of the streak carrier: it appears, has the streak handler drop the powerups,
 * then leaves. `UpdateState` must come before `PlayStreakAnimation`, since it supplies the handler
 * that `DropPowerups` calls. The zap drives the middle of the visit through `TurnToTarget` and
 * ends it with `HideZapGun`. Timers and tweens belong to `_visit`, so `Reset` can end them
 * together.
 */
#include "Velkit/Streak/StreakCarrier.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "puzzle/contracts/UIBlockerHandler.h"

namespace velkit {
namespace {

constexpr float PoofAfterHideSeconds = 0.15f;
constexpr float GoneAfterHideSeconds = 1.15f;

// Runs twice in a normal visit, from `HideZapGun` and again from `Reset`, so the tag may already
// be gone.
void Unblock() {
    if (puzzle::UIBlockerHandler::HasTag(puzzle::UIBlockerTag::StreakCarrier)) {
        puzzle::UIBlockerHandler::RemoveTag(puzzle::UIBlockerTag::StreakCarrier);
    }
}

} // namespace

void StreakCarrier::UpdateState(IStreakCarrier& carrier) {
    Reset();
    GetNode().SetLocalScale(_config.ZapGunMeshSize);
    _streakCarrierHandler = carrier;
}

// A callback still waiting is dropped without being called, so nobody may reset in mid-visit and
// go on waiting for it.
void StreakCarrier::Reset() {
    _visit.Reset();
    _callBack = nullptr;
    _refs.StreakObj->SetActive(false);
    Unblock();
}

void StreakCarrier::PlayStreakAnimation(Action callback, int streakTierIndex) {
    _callBack = std::move(callback);
    const std::vector<Sprite>& hulls = _config.ZapGunTextures;
    // A tier beyond the pictures takes the last one: with 3 pictures, tier 4 uses index 2. The
    // list must not be empty, or `at` throws.
    _refs.GunMesh->SetSprite(hulls.at(std::min<std::size_t>(streakTierIndex, hulls.size() - 1)));
    _refs.GunRotationObj->SetLocalEuler({});
    _refs.StreakObj->SetActive(true);
    puzzle::UIBlockerHandler::AddTag(puzzle::UIBlockerTag::StreakCarrier);

    const bool isHard = Systems().LevelSystem().ActiveLevelInfo().Difficulty != LevelDifficultyType::Normal;
    // Both timers lose the same offset, which keeps the gap between them. With delays of 1 and 2.5
    // seconds, a hard level shows the gun at 0 and shoots at 1.5.
    const float offset = isHard ? _config.ZapGunAppearDelay : 0;
    tween::DelayedCall(_visit, _config.ZapGunAppearDelay - offset, [this] { ShowZapGun(); });
    tween::DelayedCall(_visit, _config.ShootDelayAfterAppearance - offset, [this] { DropPowerups(); });
}

void StreakCarrier::ShowZapGun() {
    _refs.PoofParticles->Play();
    Systems().SoundSystem().PlaySoundEffect(SoundType::LaserGunAppearing);
    _refs.Animator->SetTrigger("ShowZapGun");
    PlayPropellerSequence();
}

void StreakCarrier::PlayPropellerSequence() {
    for (const Ref<Node>& propeller : _refs.Propellers) {
        propeller->SetLocalEuler({});
        // Two whole turns at a linear pace end at the starting angle, so the loop has no visible
        // seam.
        tween::LocalRotate(propeller, {0, 720, 0}, 0.34f, tween::Turn::Beyond360)
            .Ease(Ease::Linear)
            .Loops(tween::Forever)
            .Owner(_visit);
    }
}

void StreakCarrier::DropPowerups() {
    _streakCarrierHandler->DropPowerups(Bind(_visit, [this] { InvokeOnce(_callBack); }));
}

void StreakCarrier::TurnToTarget(Vec3 targetPos, Action onComplete) {
    const Camera& uiCamera = Systems().UISystem().GetUICamera();
    // The target and the gun are seen by different cameras, so their positions can be compared
    // only on the screen.
    const Vec2 target(Systems().CameraSystem().Camera()->WorldToScreen(targetPos));
    const Vec2 way = target - Vec2(uiCamera.WorldToScreen(_refs.GunRotationObj->Position()));
    // Measured from straight down, where the unturned gun points: a way of (0, -100) gives 0
    // degrees, (100, 0) gives 90 and (-100, 0) gives -90.
    const float degrees = std::atan2(way.x, -way.y) * RadiansToDegrees;

    tween::Rotate(_refs.GunRotationObj, {0, 0, degrees}, _config.ZapGunRotateDuration)
        .Ease(Ease::Linear)
        .Owner(_visit)
        .OnComplete([this, onComplete] {
            _refs.Animator->SetTrigger("ShootZapGun");
            Systems().SoundSystem().PlaySoundEffect(SoundType::LaserGunFireShot);
            Invoke(onComplete);
        });
}

void StreakCarrier::HideZapGun() {
    // Unscaled, so that slowed or stopped game time cannot hold up the exit. Input returns as the
    // hiding starts, not when the carrier is gone.
    tween::Sequence(_visit)
        .Unscaled()
        .AppendInterval(_config.ZapGunHideDelay)
        .AppendCallback([this] {
            Unblock();
            _refs.Animator->SetTrigger("HideZapGun");
        })
        .AppendInterval(PoofAfterHideSeconds)
        .AppendCallback([this] {
            _refs.PoofParticles->Play();
            Systems().SoundSystem().PlaySoundEffect(SoundType::LaserGunDisappearing);
        })
        .AppendInterval(GoneAfterHideSeconds - PoofAfterHideSeconds)
        .OnComplete([this] { Reset(); });
}

} // namespace velkit
