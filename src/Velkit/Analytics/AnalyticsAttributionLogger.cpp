#include "Velkit/Analytics/AnalyticsAttributionLogger.h"

#include "platform/IAttribution.h"

namespace velkit {
namespace {

constexpr int HighestLevelMilestone = 5000;
constexpr int HighestAdMilestone = 100;

void Track(platform::AttributionEvent event) {
    platform::Service<platform::IAttribution>().TrackEvent(std::move(event));
}

void TrackMilestone(const AttributionCountedTokens& tokens, int count, int highest) {
    if (const std::string* token = tokens.Milestones.Find(count); token && count >= 1 && count <= highest) {
        Track({*token});
    }
}

OrderedMap<std::string, std::string> Identify(const PurchaseReport& purchase) {
    return {{"productID", purchase.SkuId}, {"transactionID", purchase.TransactionId}};
}

} // namespace

void AnalyticsAttributionLogger::LogLevelCompleteEvent(int levelId) const {
    Track({.Token = _tokens.LevelComplete.Single,
           .PartnerParameters = {{"level_complete", fmt::format("{:04}", levelId)}}});
    TrackMilestone(_tokens.LevelComplete, levelId, HighestLevelMilestone);
}

void AnalyticsAttributionLogger::LogLevelFailEvent() const {
    Track({_tokens.LevelFail});
}

void AnalyticsAttributionLogger::InterstitialAdWatched(int count) const {
    Track({_tokens.InterWatched.Single});
    TrackMilestone(_tokens.InterWatched, count, HighestAdMilestone);
}

void AnalyticsAttributionLogger::RewardedVideoWatched(int count) const {
    Track({_tokens.RVWatched.Single});
    TrackMilestone(_tokens.RVWatched, count, HighestAdMilestone);
}

void AnalyticsAttributionLogger::SinglePowerUpUsed() const {
    Track({_tokens.PowerUp});
}

void AnalyticsAttributionLogger::IAPPurchased(const PurchaseReport& purchase) const {
    Track({.Token = _tokens.AllSkus,
           .Revenue = purchase.LocalizedPrice,
           .Currency = purchase.CurrencyCode,
           .TransactionId = purchase.TransactionId,
           .CallbackParameters = Identify(purchase)});
    Track({.Token = _tokens.Purchase, .CallbackParameters = Identify(purchase)});
    if (const std::string* token = _tokens.Skus.Find(purchase.SkuId)) {
        Track({*token});
    }
}

void AnalyticsAttributionLogger::IAPPurchaseFailed(const PurchaseReport& purchase, std::string_view reason) const {
    auto parameters = Identify(purchase);
    parameters.Set("reason", std::string(reason));
    Track({.Token = _tokens.PurchaseFailed, .CallbackParameters = std::move(parameters)});
}

} // namespace velkit
