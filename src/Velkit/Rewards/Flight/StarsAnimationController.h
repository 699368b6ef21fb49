#pragma once

#include "Velkit/Rewards/Flight/RewardFlight.h"
#include "Velkit/Rewards/RewardAnimationData.h"

namespace velkit {

/// Flies stars out of their counter, to the request's `StartPos`: into a gate, as a rule.
class StarsAnimationController : public RewardFlight {
public:
    explicit StarsAnimationController(Ref<Node> icon) : RewardFlight(RewardType::Stars, icon) {}

    /// Answers the flight's length in seconds.
    float PlayRewardAnimation(const RewardAnimationData& data);
};

} // namespace velkit
