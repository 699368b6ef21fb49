/*
 * Shows and hides the banner and keeps the subscribed screens informed, also when a banner loads.
 * Announce is the one route to them: the banner's state goes out first, then that of the cross.
 */
#include "Velkit/Ads/Placements/BannerAdObject.h"

namespace velkit {

void BannerAdObject::Initialize(IAdNetwork& network) {
    BaseAdsObject::Initialize(network);
    _stateSubscription.ClearAll();
    EventsOf(platform::AdFormat::Banner).Loaded.Subscribe(*this, [this](const auto&) {
        Announce(!AreAdsRemoved(), CanShowAd());
    });
}

bool BannerAdObject::ShowAd(const AdData& data) {
    if (!CanShowAd()) {
        return false;
    }
    Announce(Network().ShowBanner(data.Placement), true);
    return true;
}

void BannerAdObject::HideAd(const AdData& /*data*/) {
    // The placement is fixed; the one in the request is not read.
    Network().HideBanner("gameplay_banner");
    Announce(false, false);
}

void BannerAdObject::Announce(bool isShown, bool canClose) {
    _stateSubscription.Notify(&IBannerState::BannerAdStateChanged, isShown);
    // When isShown is false the cross goes too, whatever the rules say.
    _stateSubscription.Notify(&IBannerState::SetBannerCloseButton,
                              isShown && canClose && Rules().CanShowCloseButtonOnBanner);
}

} // namespace velkit
