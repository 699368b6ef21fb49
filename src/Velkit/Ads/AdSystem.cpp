#include "Velkit/Ads/AdSystem.h"

namespace velkit {

void AdSystem::PreInitialize() {
    // TODO(Ads)
}

bool AdSystem::ShowRewardedAd(const AdData& data) {
    // TODO(Ads)
    if (data.CallBack) {
        data.CallBack(true);
    }
    return true;
}

bool AdSystem::ShowInterstitialAd(const AdData& data) {
    // TODO(Ads)
    if (data.CallBack) {
        data.CallBack(false);
    }
    return false;
}

bool AdSystem::ShowBannerAd(const AdData& /*data*/) {
    // TODO(Ads)
    return false;
}

void AdSystem::HideBannerAd(const AdData& /*data*/) {
    // TODO(Ads)
}

void AdSystem::ResetAdsTimer() {
    // TODO(Ads)
}

void AdSystem::RemoveAdsPurchased() {
    // TODO(Ads)
}

bool AdSystem::IsRemoveAdsPurchased() const {
    // TODO(Ads)
    return false;
}

void AdSystem::Subscribe(IBannerState& /*listener*/) {
    // TODO(Ads)
}

void AdSystem::UnSubscribe(IBannerState& /*listener*/) {
    // TODO(Ads)
}

GameReward AdSystem::GetRvReward() const {
    // TODO(Ads)
    return {};
}

} // namespace velkit
