/*
 * Turns game events into attribution events by looking up their configured tokens. Levels and
 * watched ads send one event for each occurrence and a second one for counts within a range, while
 * a purchase sends three. Nothing is stored between calls, so the counts must come from the
 * caller.
 */
#include "Velkit/Analytics/AnalyticsAttributionLogger.h"

#include "platform/IAttribution.h"

namespace velkit {
namespace {

// Beyond these limits a count still sends its single event, but no milestone.
constexpr int HighestLevelMilestone = 5000;
constexpr int HighestAdMilestone = 100;

void Track(platform::AttributionEvent event) {
    platform::Service<platform::IAttribution>().TrackEvent(std::move(event));
}

/// A count or product without a token of its own is still tracked, with none, and the back end refuses it.
template <class Key> std::string TokenFor(const OrderedMap<Key, std::string>& tokens, const Key& key) {
    const std::string* token = tokens.Find(key);
    return token ? *token : std::string();
}

// Both ends are included: with a highest of 100, counts 1 and 100 are tracked, while 0 and 101 are
// not.
void TrackMilestone(const AttributionCountedTokens& tokens, int count, int highest) {
    if (count >= 1 && count <= highest) {
        Track({TokenFor(tokens.Milestones, count)});
    }
}

// Both purchase outcomes share these keys, so that a failure can be matched to its product and
// transaction.
OrderedMap<std::string, std::string> Identify(const PurchaseReport& purchase) {
    return {{"productID", purchase.SkuId}, {"transactionID", purchase.TransactionId}};
}

} // namespace

void AnalyticsAttributionLogger::LogLevelCompleteEvent(int levelId) const {
    // Padded to four digits, so level 7 is sent as "0007" and level 1234 unchanged. Level 7 then
    // sends its milestone as well, two events in all.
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

// Only the first of the three events carries the price and currency. Adding them to the others
// would count the same revenue again.
void AnalyticsAttributionLogger::IAPPurchased(const PurchaseReport& purchase) const {
    Track({.Token = _tokens.AllSkus,
           .Revenue = purchase.LocalizedPrice,
           .Currency = purchase.CurrencyCode,
           .TransactionId = purchase.TransactionId,
           .CallbackParameters = Identify(purchase)});
    Track({.Token = _tokens.Purchase, .CallbackParameters = Identify(purchase)});
    // Told apart by its token alone, one for each product.
    Track({TokenFor(_tokens.Skus, purchase.SkuId)});
}

void AnalyticsAttributionLogger::IAPPurchaseFailed(const PurchaseReport& purchase, std::string_view reason) const {
    auto parameters = Identify(purchase);
    parameters.Set("reason", std::string(reason));
    Track({.Token = _tokens.PurchaseFailed, .CallbackParameters = std::move(parameters)});
}

} // namespace velkit
