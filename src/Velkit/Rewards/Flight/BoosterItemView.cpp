/*
 * Builds and flies a single booster picture with its trail of sparks. `Create` leaves both idle,
 * and `Fly` extends the sequence from `Begin`, which handles the wait and shows the picture.
 */
#include "Velkit/Rewards/Flight/BoosterItemView.h"

#include "Velkit/UI/Widgets/Pictures.h"
#include "engine/tween/Tweens.h"

namespace velkit {

BoosterItemView& BoosterItemView::Create(Node& parent, Sprite icon) {
    return Instantiate<BoosterItemView, ui::Node>(parent, "Booster", [&](Node& node, BoosterItemView& item) {
        // The sparks do not start by themselves; `Fly` plays them after its delay. They run on
        // unscaled time like the sequence, so both keep going together when game time is slowed.
        item._trailParticle = node.AddChild("Trail").Add<ParticleSystem>(ParticleEffect{
            .Picture = "particles/spark",
            .PlayOnEnable = false,
            .Looping = true,
            .PerUnitMoved = 0.025f,
            .StartArea = {110, 110},
            .Lifetime = {0.3f, 0.55f},
            .Speed = {20, 90},
            .Size = {32, 72},
            .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFFE48A)},
            .UnscaledTime = true,
            .SizeOverLife = {1, 0},
        });
        item._rewardObj = widgets::Picture(node, icon, 224).Hidden();
    });
}

void BoosterItemView::Fly(Vec3 start, Vec3 spreading, Vec3 endPoint, float duration, float delay, Action callback) {
    constexpr float SpreadSeconds = 0.3f;
    GetNode().SetLocalPosition(start);
    // With a `duration` of 0.7 the flight takes 0.3 + 0.1 + 0.7 = 1.1 seconds after the delay. The
    // shrink runs from 0.35 to 0.5 seconds into the dive.
    Begin(delay)
        .AppendCallback([this] { _trailParticle->Play(); })
        .Append(tween::LocalMove(GetNode(), start + spreading, SpreadSeconds))
        .Join(tween::Scale(_rewardObj, 1, SpreadSeconds).From(0.2f).Ease(Ease::OutBack))
        .AppendInterval(0.1f)
        .Append(tween::LocalMove(GetNode(), endPoint, duration).Ease(Ease::InBack, 1.1f))
        .Join(tween::Scale(_rewardObj, 0.8f, 0.15f).Ease(Ease::Linear).Delay(0.35f))
        .OnComplete([this, callback] {
            SetState(false);
            _trailParticle->Stop();
            Invoke(callback);
        });
}

} // namespace velkit
