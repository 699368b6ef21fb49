/*
 * Routes each ad request to the object for its format, and refuses interstitials and banners to
 * players who bought ad removal; rewarded ads stay open to them. PreInitialize has to run first,
 * as it hands the network to the four ad objects and lets remote rules overwrite the live ones.
 */
#include "Velkit/Ads/AdSystem.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/RemoteAppConfig.h"

namespace velkit {

void AdsRemoteData::Validate() const {
    for (const AdConfigs* rules : {&NonPayersAdConfigs, &PayersAdConfigs}) {
        // DelayAt reads these lists with at(), which throws on an empty one.
        Require(!rules->InterstitialAdDelays.empty(), "InterstitialAdDelays is empty");
        Require(!rules->InGameInterstitialAdsDelay.empty(), "InGameInterstitialAdsDelay is empty");
    }
}

void AdSystem::PreInitialize() {
    _adNetwork.Initialize();
    _interstitialAdObject.Initialize(_adNetwork);
    _inGameInterstitialAdObject.Initialize(_adNetwork);
    _bannerAdObject.Initialize(_adNetwork);
    _rewardedAdObject.Initialize(_adNetwork);

    const RemoteAppConfig& live = Configs::RemoteAppConfigs();
    _remoteData.Register({{}, live.NonPayersAdConfigs, live.PayersAdConfigs}, [this](const AdsRemoteData& data) {
        Configs::RemoteAppConfigs().NonPayersAdConfigs = data.NonPayersAdConfigs;
        Configs::RemoteAppConfigs().PayersAdConfigs = data.PayersAdConfigs;
        Log::Info("Ad System {}", _remoteData.Payload().Dump());
    });
}

bool AdSystem::ShowRewardedAd(const AdData& data) {
    AdData request = data;
    // Takes the place of any OnClose in the caller's request.
    request.OnClose = Bind(*this, [this] { _interstitialAdObject.RestartCooldown(); });
    return _rewardedAdObject.ShowAd(request);
}

bool AdSystem::ShowInterstitialAd(const AdData& data) {
    if (IsRemoveAdsPurchased()) {
        // The request does not reach the ad object here, so the refusal has to be reported on the
        // spot.
        Invoke(data.CallBack, false);
        return false;
    }
    return _interstitialAdObject.ShowAd(data);
}

bool AdSystem::ShowBannerAd(const AdData& data) {
    if (IsRemoveAdsPurchased()) {
        return false;
    }
    _bannerAdObject.ShowAd(data);
    return true;
}

} // namespace velkit
