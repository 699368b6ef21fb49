#pragma once

#include "Velkit/Analytics/PurchaseReport.h"

namespace velkit {

/// An event that has a token for every occurrence, and more for chosen counts.
struct AttributionCountedTokens {
    std::string Single;
    OrderedMap<int, std::string> Milestones;
    RECORD_FIELDS(Single, Milestones);
};

struct AnalyticsAttributionTokens {
    AttributionCountedTokens InterWatched;
    AttributionCountedTokens RVWatched;
    AttributionCountedTokens LevelComplete;
    std::string LevelFail;
    std::string PowerUp;
    std::string Purchase;
    std::string PurchaseFailed;
    std::string AllSkus;
    OrderedMap<std::string, std::string> Skus;
    RECORD_FIELDS(InterWatched, RVWatched, LevelComplete, LevelFail, PowerUp, Purchase, PurchaseFailed, AllSkus, Skus);
};

/// Tracks events by the tokens that the attribution back end gave them.
class AnalyticsAttributionLogger {
public:
    void LogLevelCompleteEvent(int levelId) const;
    void LogLevelFailEvent() const;
    void InterstitialAdWatched(int count) const;
    void RewardedVideoWatched(int count) const;
    void SinglePowerUpUsed() const;
    void IAPPurchased(const PurchaseReport& purchase) const;
    void IAPPurchaseFailed(const PurchaseReport& purchase, std::string_view reason) const;

private:
    AnalyticsAttributionTokens _tokens = LoadConfig<AnalyticsAttributionTokens>("AnalyticsAttributionTokens");
};

} // namespace velkit
