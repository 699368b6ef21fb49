#pragma once

#include "Velkit/Ads/AdData.h"
#include "Velkit/Rewards/GameReward.h"

namespace velkit {

class IBannerState;

/// Shows ads, as far as the pacing rules allow. Each Show answers whether an ad is being shown.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;

    virtual bool ShowRewardedAd(const AdData& data) = 0;
    virtual bool ShowInterstitialAd(const AdData& data) = 0;
    virtual bool ShowBannerAd(const AdData& data) = 0;
    virtual void HideBannerAd(const AdData& data) = 0;
    virtual void ResetAdsTimer() = 0;

    virtual void RemoveAdsPurchased() = 0;
    virtual bool IsRemoveAdsPurchased() const = 0;

    virtual void Subscribe(IBannerState& listener) = 0;
    virtual void UnSubscribe(IBannerState& listener) = 0;

    /// The reward of the current rewarded request.
    virtual GameReward GetRvReward() const = 0;
};

} // namespace velkit
