#pragma once

#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Ads/IBannerState.h"
#include "Velkit/Kit.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Rewards/GameReward.h"

namespace velkit {

/// Paces interstitials, rewarded ads and the banner.
class AdSystem : public Object, public IAdSystem, public IPreInitializor {
public:
    void PreInitialize() override;

    bool ShowRewardedAd(const AdData& data) override;
    bool ShowInterstitialAd(const AdData& data) override;
    bool ShowBannerAd(const AdData& data) override;
    void HideBannerAd(const AdData& data) override;
    void ResetAdsTimer() override;

    void RemoveAdsPurchased() override;
    bool IsRemoveAdsPurchased() const override;

    void Subscribe(IBannerState& listener) override;
    void UnSubscribe(IBannerState& listener) override;

    GameReward GetRvReward() const override;
};

} // namespace velkit
