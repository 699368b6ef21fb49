#pragma once

#include "Velkit/Rewards/Flight/BoosterItemView.h"
#include "Velkit/Rewards/RewardType.h"

#include <map>

namespace velkit {

NAMED_ENUM(SourceViewType, Market, MainMenu, Gameplay);

struct AnimationData {
    SourceViewType SourceType = SourceViewType::Market;
    Vec3 StartPosition{};
    float StartDelay = 0;
};

struct MultipleRewardAnimationData {
    std::vector<RewardType> Rewards;
    velkit::AnimationData AnimationData;
};

/// Flies one picture of each granted booster to one place, such as the play button.
class BoosterAnimationView : public Component {
public:
    /// With no `endTransform` they leave by the foot of the screen.
    BoosterAnimationView(std::vector<RewardType> rewards, Ref<Node> endTransform)
        : _rewards(std::move(rewards)), _endTransform(endTransform) {}

    void SetEndTransform(Ref<Node> endTransform) { _endTransform = endTransform; }
    bool ContainsReward(RewardType type) const { return std::ranges::find(_rewards, type) != _rewards.end(); }
    void PlayBoostersAnimation(const MultipleRewardAnimationData& data);

private:
    void Launch(const MultipleRewardAnimationData& data);
    void Land(SourceViewType source, Vec3 endPoint);
    BoosterItemView& ItemFor(RewardType type);

    std::vector<RewardType> _rewards;
    Ref<Node> _endTransform;
    Ref<ParticleSystem> _splashParticle;
    std::map<RewardType, Ref<BoosterItemView>> _boosters;
};

} // namespace velkit
