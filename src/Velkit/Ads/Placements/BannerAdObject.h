/*
 * Declares the banner's gates and its list of listeners; the gates read the active rules anew on
 * each call, so changed rules count from the next request.
 */
#pragma once

#include "Velkit/Ads/IBannerState.h"
#include "Velkit/Ads/Placements/BaseAdsObject.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// The gameplay banner, and the screens that make room for it.
class BannerAdObject final : public BaseAdsObject {
public:
    void Initialize(IAdNetwork& network) override;
    bool ShowAd(const AdData& data) override;
    void HideAd(const AdData& data) override;
    bool IsAdUnlocked() const override { return HasReachedLevel(Rules().BannerUnlockingLevel); }
    bool CanShowAd() const override { return Rules().CanShowBannerAd && IsAdUnlocked(); }

    // Initialize empties this list, so a listener added earlier has to subscribe again.
    velkit::StateSubscription<IBannerState>& StateSubscription() { return _stateSubscription; }

private:
    void Announce(bool isShown, bool canClose);

    velkit::StateSubscription<IBannerState> _stateSubscription;
};

} // namespace velkit
