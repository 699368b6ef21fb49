#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "Velkit/Rewards/Flight/RewardAnimationObject.h"
#include "Velkit/Rewards/RewardType.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Node.h"

namespace velkit {

/// A golden burst for where a reward lands. It waits for `Play`.
ParticleSystem& AddRewardSplash(Node& parent);

/// Swells a node and lets it back, again and again, without ever losing its resting scale.
void PulseRewardTarget(Node& target, float factor, float seconds);

/// What the flights of coins and stars share: a pool of flying objects on a layer over the screen.
class RewardFlight : public Component {
public:
    /// `rewardTransform` is the counter's icon; it may be null.
    RewardFlight(RewardType rewardType, Ref<Node> rewardTransform)
        : _rewardTransform(rewardTransform), _rewardType(rewardType) {}

    void Initialize();
    void SetRewardTransform(Ref<Node> rewardTransform) { _rewardTransform = rewardTransform; }

protected:
    /// Splits `total` into `count` parts of `each`, cut so that they add up to exactly `total`.
    static std::vector<int> Shares(int total, int count, int each);
    /// Has `onComplete` run a little after the flight, and answers the flight's length.
    float Finish(float duration, std::size_t count, const RewardAnimationConfigs& configs, Action onComplete);

    RewardAnimationObject& Take(Vec3 worldPosition);
    void Return(RewardAnimationObject& object) { _rewardPool->Add(object); }
    /// A point of the world on the flight's layer.
    Vec3 OnLayer(Vec3 worldPosition) const;
    static void Pulse(const Ref<Node>& icon, const RewardAnimationConfigs& configs);

    Ref<Node> _rewardTransform;
    RewardAnimationConfigs _rewardAnimationConfigs;

private:
    RewardType _rewardType;
    std::optional<Pool<RewardAnimationObject>> _rewardPool;
};

} // namespace velkit
