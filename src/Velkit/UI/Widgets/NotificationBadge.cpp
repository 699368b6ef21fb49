/*
 * Plays a looping hop on its node through a single tween sequence. Enabling records the node's
 * scale and height as the rest pose, then builds three jump poses, a fall back to rest and a
 * pause. Disabling kills the sequence and puts the rest pose back, so the next enable records that
 * pose and not one caught mid-jump.
 */
#include "Velkit/UI/Widgets/NotificationBadge.h"

#include "engine/ui/Node.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

ui::Node& RectOf(const Component& component) {
    return dynamic_cast<ui::Node&>(component.GetNode());
}

} // namespace

void NotificationBadge::PlayNotificationAnimation() {
    const Vec3 jump{_config.JumpDuration, _config.JumpPosDuration, _config.JumpRotationDuration};
    const Vec3 fall{_config.SettleScaleDuration, _config.FallPosDuration, _config.FallRotationDuration};
    _sequence.Kill();
    _sequence = tween::Sequence(*this);
    AppendPose(_config.FirstJumpScale, _config.FirstJumpHeight, _config.FirstJumpRotationZ, jump);
    AppendPose(_config.SecondJumpScale, _config.SecondJumpHeight, _config.SecondJumpRotationZ, jump);
    AppendPose(_config.ThirdJumpScale, _config.ThirdJumpHeight, _config.ThirdJumpRotationZ, jump);
    // Only the fall returns to the recorded pose; the jumps use configured values. With the
    // defaults one loop lasts 3 × 0.13 + 0.2 + 1.35 = 1.94 seconds, the fall taking as long as its
    // slowest part.
    AppendPose(_initialScale, _initialHeight, 0, fall);
    _sequence.AppendInterval(_config.DelayBetweenBounces).Loops(tween::Forever);
}

/// `seconds` holds the durations of the scale, the move and the turn.
void NotificationBadge::AppendPose(Vec3 scale, float height, float degrees, Vec3 seconds) {
    ui::Node& badge = RectOf(*this);
    _sequence.Append(tween::Scale(badge, scale, seconds[0]).Ease(_config.AnimationEase))
        .Join(tween::AnchoredMoveY(badge, height, seconds[1]).Ease(_config.AnimationEase))
        .Join(tween::LocalRotate(badge, {0, 0, degrees}, seconds[2]).Ease(_config.AnimationEase));
}

void NotificationBadge::OnEnable() {
    ui::Node& badge = RectOf(*this);
    _initialScale = badge.LocalScale();
    _initialHeight = badge.AnchoredPosition().y;
    badge.SetLocalEuler({});
    PlayNotificationAnimation();
}

void NotificationBadge::OnDisable() {
    _sequence.Kill();
    ui::Node& badge = RectOf(*this);
    badge.SetLocalScale(_initialScale);
    badge.SetAnchoredY(_initialHeight);
    badge.SetLocalEuler({});
}

} // namespace velkit
