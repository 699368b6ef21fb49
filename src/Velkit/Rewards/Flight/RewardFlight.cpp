/*
 * Builds one pool of flying icons from the reward's view data and lends them out at world points
 * converted to the layer's own space. A derived flight takes an object, sends it off, and on
 * landing pulses the counter and returns it. Initialize must come before the first Take, which
 * throws while there is no pool. The splash and the pulse are free functions that work without a
 * flight.
 */
#include "Velkit/Rewards/Flight/RewardFlight.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float ObjectSize = 136;
constexpr int MaxPooled = 10;
constexpr float PauseAfterFlightSeconds = 0.4f;

/// Remembers the scale that a pulsing node comes back to.
struct RewardPulse : Component {
    Vec3 Rest{1};
    Tween Running;
};

} // namespace

ParticleSystem& AddRewardSplash(Node& parent) {
    return parent.AddChild("Splash").Add<ParticleSystem>(ParticleEffect{
        .Picture = "particles/spark",
        .PlayOnEnable = false,
        .Duration = 0,
        .Burst = 7,
        .StartRadius = 44,
        .Lifetime = {0.3f, 0.5f},
        .Speed = {320, 620},
        .Size = {36, 68},
        .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFFE48A), Color::Hex(0xFFA91F)},
        .UnscaledTime = true,
        .Drag = 5,
        .SizeOverLife = {1, 1, 0},
    });
}

void PulseRewardTarget(Node& target, float factor, float seconds) {
    auto& pulse = target.GetOrAdd<RewardPulse>();
    // The resting scale is read only while no pulse runs. A hit in mid-swell, say at 1.1 on the
    // way from 1 to 1.2, would otherwise make 1.1 the new rest, and the node would grow with quick
    // landings.
    if (!pulse.Running.IsActive()) {
        pulse.Rest = target.LocalScale();
    }
    pulse.Running.Kill();
    pulse.Running = tween::Sequence(pulse)
                        .Unscaled()
                        .Append(tween::Scale(target, pulse.Rest * factor, seconds))
                        .Append(tween::Scale(target, pulse.Rest, seconds));
}

void RewardFlight::Initialize() {
    // A second call changes nothing, so objects in flight keep their pool.
    if (_rewardPool) {
        return;
    }
    const RewardViewDataObject& data = Systems().RewardSystem().GetRewardData(_rewardType);
    _rewardAnimationConfigs = data.RewardAnimationConfigs;
    _rewardPool.emplace(ui::Box(GetNode(), "Rewards"),
                        RewardAnimationObject::Showing(data.GlobalDefaultIcon, ObjectSize), MaxPooled);
}

std::vector<int> RewardFlight::Shares(int total, int count, int each) {
    std::vector<int> shares;
    for (int index = 0; index < count; ++index) {
        // The last part takes whatever is left: 10 in 3 parts of 3 gives 3, 3, 4, and 5 in 3 parts
        // of 4 gives 4, 1, 0.
        shares.push_back(index == count - 1 ? total : std::min(each, total));
        total -= shares.back();
    }
    return shares;
}

float RewardFlight::Finish(float duration, std::size_t count, const RewardAnimationConfigs& configs,
                           Action onComplete) {
    // With a duration of 1, a delay of 0.1 and 5 objects the length is 1.5; `onComplete` runs at
    // 1.9, a pause that the answer leaves out.
    const float length = duration + configs.RewardMoveInBetweenDelay * static_cast<float>(count);
    if (onComplete) {
        tween::DelayedCall(*this, length + PauseAfterFlightSeconds, std::move(onComplete));
    }
    return length;
}

RewardAnimationObject& RewardFlight::Take(Vec3 worldPosition) {
    RewardAnimationObject& object = _rewardPool.value().Get();
    // Placed before it is switched on, so it does not show at its former place.
    object.GetNode().SetLocalPosition(OnLayer(worldPosition));
    object.GetNode().SetActive(true);
    return object;
}

Vec3 RewardFlight::OnLayer(Vec3 worldPosition) const {
    return {Vec2(GetNode().ToLocal(worldPosition)), 0};
}

void RewardFlight::Pulse(const Ref<Node>& icon, const RewardAnimationConfigs& configs) {
    if (icon) {
        PulseRewardTarget(*icon, configs.RewardIconScaleFactor, configs.RewardIconScaleAnimationDuration);
    }
}

} // namespace velkit
