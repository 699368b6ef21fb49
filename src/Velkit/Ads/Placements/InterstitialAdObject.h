#pragma once

#include "Velkit/Ads/Placements/BaseAdsObject.h"
#include "Velkit/UI/Views.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Paces interstitials, and opens the screen that comes before one. One request runs at a time, one more may wait in
/// the home popups queue, and each is called back exactly once.
class InterstitialAdObject final : public BaseAdsObject {
public:
    void Initialize(IAdNetwork& network) override;
    bool ShowAd(const AdData& data) override;
    bool IsAdUnlocked() const override { return HasReachedLevel(Rules().InterstitialUnlockingLevel); }
    bool CanShowAd() const override { return Rules().CanShowInterstitialAds && IsAdUnlocked(); }

    void RestartCooldown() { _lastDisplayInterstitialTime = WallClock::LocalNow(); }

private:
    bool Accepts(const AdData& data);
    bool PassesFirstOutcomeRule(InterstitialPlacement placement);
    bool MayShowNow(const AdData& data) const;
    std::optional<Views> ChooseScreen() const;

    void Enqueue(const AdData& data, Views screen);
    void RunQueued(Views queuedAs);
    void Run(const AdData& data, Action continuation);
    void ShowAdCallBack(const AdData& data, const Action& continuation);
    void CountWatched();

    DBInt _dbIntersWatchedCount{"IntersWatchedCount"};
    DBBool _dbIsInterShownForFirstTime{"IsInterShownForFirstTime"};

    DateTime _lastDisplayInterstitialTime;
    int _intersDelayIndex = 0;
    bool _isFirstInterOfSession = true;
    bool _isFirstLevelCompleted = false;
    bool _isFirstLevelFailed = false;
    bool _isAdLoaded = false;
    bool _isRunning = false;
    std::optional<AdData> _queued;
};

} // namespace velkit
