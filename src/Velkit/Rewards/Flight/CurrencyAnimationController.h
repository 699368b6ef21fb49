#pragma once

#include "Velkit/Rewards/Flight/RewardFlight.h"
#include "Velkit/Rewards/RewardAnimationData.h"

namespace velkit {

/// A flight of coins to something other than a counter.
struct CurrencyAnimationData {
    /// The icon to pulse.
    Ref<Node> RewardTransform;
    /// Where the coins go.
    Ref<Node> RewardContainerTransform;
    /// May be null.
    Ref<ParticleSystem> SplashParticle;
    int Amount = 0;
    Vec3 StartPosition{};
};

/// Flies coins to a counter's icon, and has the counter on top count them in. Each play answers its length in seconds.
class CurrencyAnimationController : public RewardFlight {
public:
    explicit CurrencyAnimationController(Ref<Node> icon) : RewardFlight(RewardType::Coin, icon) {}

    /// For a counter that is still sliding in: how far its icon is from where the coins should land.
    void SetTargetOffset(std::function<Vec3()> worldOffset) { _targetOffset = std::move(worldOffset); }

    float PlayRewardAnimation(const RewardAnimationData& data);
    float PlayRewardAnimation(const RewardAnimationData& data, const RewardAnimationConfigs& configs);
    /// No counter is updated.
    float PlayCustomCurrencyAnimation(const CurrencyAnimationData& data);

private:
    using Landing = std::function<void(int share)>;

    float Fly(const RewardAnimationData& data, const RewardAnimationConfigs& configs, Vec3 worldTarget, Landing land);
    void Splash(Vec3 worldPosition);

    Ref<ParticleSystem> _splashParticle;
    std::function<Vec3()> _targetOffset;
};

} // namespace velkit
