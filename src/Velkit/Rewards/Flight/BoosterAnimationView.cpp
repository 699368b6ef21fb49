/*
 * Sends the icons of granted boosters from one start point to a shared end, one shortly after
 * another, with a splash at every landing. `PlayBoostersAnimation` waits out the start delay,
 * `Launch` converts the points and starts the items, and each item calls `Land` when it arrives.
 * Item views and the splash are created on first use and kept for later launches.
 */
#include "Velkit/Rewards/Flight/BoosterAnimationView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/Flight/RewardFlight.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float FlightSeconds = 0.7f;
constexpr float SecondsBetweenItems = 0.25f;
constexpr Vec3 BelowTheScreen{0, -1900, 0};

/// Side by side above the start, so that each can be seen before it leaves.
Vec3 Spreading(std::size_t index, std::size_t count) {
    // Three items give -1, 0 and 1, hence x offsets of -240, 0 and 240 and heights of 160, 200 and
    // 160: a shallow arch. A single item gets 0 and rises straight up.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return {fromMiddle * 240, 200 - std::abs(fromMiddle) * 40, 0};
}

} // namespace

void BoosterAnimationView::PlayBoostersAnimation(const MultipleRewardAnimationData& data) {
    // `data` is captured by value, because the caller's object may be gone when the delay ends.
    tween::DelayedCall(*this, data.AnimationData.StartDelay, [this, data] { Launch(data); });
}

void BoosterAnimationView::Launch(const MultipleRewardAnimationData& data) {
    const auto onLayer = [this](Vec3 world) { return Vec3(Vec2(GetNode().ToLocal(world)), 0); };
    const Vec3 start = onLayer(data.AnimationData.StartPosition);
    // Read once per launch, so a target that moves later is not followed. The fallback point is
    // already in local space and needs no conversion.
    const Vec3 end = _endTransform ? onLayer(_endTransform->Position()) : BelowTheScreen;
    const auto onLanded = Bind(*this, [this, end, source = data.AnimationData.SourceType] { Land(source, end); });

    const std::size_t count = data.Rewards.size();
    for (std::size_t index = 0; index < count; ++index) {
        const float delay = static_cast<float>(index) * SecondsBetweenItems;
        ItemFor(data.Rewards[index]).Fly(start, Spreading(index, count), end, FlightSeconds, delay, onLanded);
    }
}

void BoosterAnimationView::Land(SourceViewType source, Vec3 endPoint) {
    if (source == SourceViewType::Market && _endTransform) {
        PulseRewardTarget(*_endTransform, 1.2f, 0.1f);
    }
    if (!_splashParticle) {
        _splashParticle = AddRewardSplash(GetNode());
    }
    _splashParticle->GetNode().SetLocalPosition(endPoint);
    _splashParticle->Play();
}

BoosterItemView& BoosterAnimationView::ItemFor(RewardType type) {
    // The lookup inserts an empty entry for a new type, which is filled below.
    Ref<BoosterItemView>& item = _boosters[type];
    if (!item) {
        item = BoosterItemView::Create(GetNode(), Systems().RewardSystem().GetRewardData(type).GlobalDefaultIcon);
    }
    return *item;
}

} // namespace velkit
