#pragma once

#include "Velkit/Ads/Placements/BaseAdsObject.h"

namespace velkit {

/// Rewarded videos, which no gate holds back.
class RewardedAdObject final : public BaseAdsObject {
public:
    void Initialize(IAdNetwork& network) override;
    bool ShowAd(const AdData& data) override;

    const GameReward& Reward() const { return _reward; }
    /// When a load that failed is worth trying again, in unscaled time.
    double RetryTime() const { return _retryTime; }

private:
    GameReward _reward;
    double _retryTime = 0;
};

} // namespace velkit
