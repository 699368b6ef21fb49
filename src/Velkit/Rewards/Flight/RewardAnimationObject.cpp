/*
 * Animates one reward picture along either a scattered hop or a given curve. Both ways build on
 * `Begin`, which ends the previous sequence, waits and then shows the picture, so an object can be
 * played again and again.
 */
#include "Velkit/Rewards/Flight/RewardAnimationObject.h"

#include "Velkit/UI/Widgets/Pictures.h"
#include "engine/tween/Tweens.h"

namespace velkit {

Template<RewardAnimationObject> RewardAnimationObject::Showing(Sprite picture, float size) {
    // Picture and size are captured by value, so the template can be used long after this call and
    // more than once.
    return [picture, size](Node& parent) -> RewardAnimationObject& {
        return Instantiate<RewardAnimationObject, ui::Node>(parent, "Reward", [&](Node& node, auto& object) {
            object._rewardObj = widgets::Picture(node, picture, size).Hidden();
        });
    };
}

void RewardAnimationObject::PlayAnimation(Vec3 endPoint, const RewardAnimationConfigs& configs, float delay,
                                          Action callback, Action onStepComplete) {
    // Never quite on the spot, or the bunch would hide behind its own first coin.
    const float distance = configs.RewardBunchSpreadDistance * Rng().Range(0.45f, 1.0f);
    // Normalizing keeps only the direction of the random point; the length comes from `distance`.
    // With a spread of 200 the coin lands 90 to 200 units away.
    const Vec3 spread = LocalPosition() + Vec3(Normalized(Rng().InsideUnitCircle()) * distance, 0);
    const float duration = configs.RewardMoveBunchAnimationDuration;

    Begin(delay)
        .Append(tween::LocalMove(GetNode(), spread, configs.RewardBunchSpreadDuration))
        .Join(tween::Scale(_rewardObj, 1, configs.RewardBunchSpreadDuration).From(0.2f).Ease(Ease::OutBack))
        .AppendInterval(configs.RewardBunchSpreadDelay)
        .Append(tween::LocalMove(GetNode(), endPoint, duration).Ease(Ease::InBack, 1.1f))
        .Join(Turn(duration))
        .OnComplete([this, callback, onStepComplete] {
            // Hidden before the callbacks, because `callback` may hand this object on for its next
            // flight.
            SetState(false);
            Invoke(onStepComplete);
            Invoke(callback);
        });
}

void RewardAnimationObject::PlayRewardSequence(std::vector<Vec3> path, float duration, float delay, Action callback) {
    Begin(delay)
        .Append(tween::LocalPath(GetNode(), std::move(path), duration, PathType::CatmullRom).Ease(Ease::InSine))
        .Join(Turn(duration))
        .OnComplete([callback] { Invoke(callback); });
}

tween::Sequence RewardAnimationObject::Begin(float delay) {
    SetState(false);
    // An earlier flight may have left the picture at another scale, as a booster's dive does with
    // 0.8.
    _rewardObj->SetLocalScale(1);
    // Two live sequences would both move the same node.
    _rewardSequence.Kill();
    _rewardSequence =
        tween::Sequence(*this).Unscaled().AppendInterval(delay).AppendCallback([this] { SetState(true); });
    return _rewardSequence;
}

Tween RewardAnimationObject::Turn(float duration) {
    _rewardObj->SetLocalEuler({});
    // A full turn ends at the angle it began with, so the rotation needs `Beyond360` to go all the
    // way round.
    return tween::LocalRotate(_rewardObj, {0, 360, 0}, duration, tween::Turn::Beyond360);
}

} // namespace velkit
