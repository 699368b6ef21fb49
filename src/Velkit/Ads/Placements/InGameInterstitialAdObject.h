#pragma once

#include "Velkit/Ads/Placements/BaseAdsObject.h"

namespace velkit {

/// The timer for interstitials in the middle of a level. It shows no ad itself.
class InGameInterstitialAdObject final : public BaseAdsObject {
public:
    void Initialize(IAdNetwork& network) override;
    /// Only answers whether one is due.
    bool ShowAd(const AdData& data) override;
    bool IsAdUnlocked() const override { return HasReachedLevel(Rules().InGameInterstitialUnlockingLevel); }
    bool CanShowAd() const override { return Rules().CanShowInGameInterstitialAds && IsAdUnlocked(); }

    void ShowAdsLoadingView();
    void OnInterstitialClosed(bool result);
    void ResetTimer() { _lastInGameInterTime = WallClock::LocalNow(); }

private:
    DateTime _lastInGameInterTime;
    int _intersCount = 0;
    bool _isAdShown = false;
};

} // namespace velkit
