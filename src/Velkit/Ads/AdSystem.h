/*
 * Ties one ad network to four ad objects, the ad-removal state and the remotely set rules, and
 * forwards the game's calls to the member concerned. PreInitialize must come before the first
 * request, because the ad objects have no network until then.
 */
#pragma once

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Ads/MediationAdNetwork.h"
#include "Velkit/Ads/Placements/BannerAdObject.h"
#include "Velkit/Ads/Placements/InGameInterstitialAdObject.h"
#include "Velkit/Ads/Placements/InterstitialAdObject.h"
#include "Velkit/Ads/Placements/RewardedAdObject.h"
#include "Velkit/Ads/RemoveAdsSystem.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

// Both rule sets travel together, and Validate requires the delay lists of each to have entries.
struct AdsRemoteData : BaseRemoteData {
    AdConfigs NonPayersAdConfigs;
    AdConfigs PayersAdConfigs;

    void Validate() const;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, NonPayersAdConfigs, PayersAdConfigs);
};

/// The one door through which the game asks for ads.
class AdSystem : public Object, public IAdSystem, public IPreInitializor {
public:
    void PreInitialize() override;

    bool ShowRewardedAd(const AdData& data) override;
    bool ShowInterstitialAd(const AdData& data) override;
    bool ShowBannerAd(const AdData& data) override;
    // There is no purchase check here, so a banner already on screen can still be taken down after
    // ads are removed.
    void HideBannerAd(const AdData& data) override { _bannerAdObject.HideAd(data); }
    // Resets the in-game timer alone; the cooldown kept by _interstitialAdObject is not touched.
    void ResetAdsTimer() override { _inGameInterstitialAdObject.ResetTimer(); }

    void RemoveAdsPurchased() override { _removeAdsController.RemoveAdsPurchased(); }
    bool IsRemoveAdsPurchased() const override { return _removeAdsController.IsPurchased(); }

    // Listeners have to join after PreInitialize, which empties the banner's list.
    void Subscribe(IBannerState& listener) override { _bannerAdObject.StateSubscription().Subscribe(listener); }
    void UnSubscribe(IBannerState& listener) override { _bannerAdObject.StateSubscription().UnSubscribe(listener); }

    GameReward GetRvReward() const override { return _rewardedAdObject.Reward(); }

    InGameInterstitialAdObject& InGameInterstitial() { return _inGameInterstitialAdObject; }
    RemoveAdsSystem& RemoveAdsController() { return _removeAdsController; }

private:
    // Declared before the ad objects that refer to it, so that it is destroyed after them.
    MediationAdNetwork _adNetwork;
    RemoveAdsSystem _removeAdsController;
    InterstitialAdObject _interstitialAdObject;
    InGameInterstitialAdObject _inGameInterstitialAdObject;
    BannerAdObject _bannerAdObject;
    RewardedAdObject _rewardedAdObject;
    RemoteTopic<AdsRemoteData> _remoteData{"Ads_Configs"};
};

} // namespace velkit
