/*
 * Builds the publisher's analytics events from the game's state and sends them. Each event starts
 * from the common parameters, and gathering those also sets the player's level and the build
 * version in the publisher's runtime. Level events add whether the level is a random one, and
 * registered providers may add data to some kinds of event. Only the start of a level is kept in a
 * field before it is sent.
 */
#include "Velkit/Analytics/AnalyticsQelLogger.h"

#include "Velkit/Analytics/AnalyticsTracker.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "publisher/analytics/TovoAnalytics.h"

namespace velkit {
namespace {

namespace Runtime = publisher::TovoAnalytics;
using AnalyticsTracker::GetCurrentLevel;

// The default is worked out at each call, so it follows the player's current level. Pass a level
// when the event belongs to another one.
void SetAnalyticsTopLevelParameters(int level = GetCurrentLevel()) {
    Runtime::SetPlayerLevel(level);
    Runtime::SetBuildVersion(AnalyticsTracker::GetCurrentVersion());
}

publisher::Mission MissionOf(int level = GetCurrentLevel()) {
    const MissionData mission = AnalyticsTracker::GetMissionData(level);
    return {mission.mission_type, mission.mission_name, mission.mission_id, mission.mission_attempt};
}

// Takes the mission of the current level, whatever level the rest of the data is about.
Json WithMissionData(Json data) {
    data["mission_data"] = ToJson(AnalyticsTracker::GetMissionData());
    return data;
}

// Matches parts of the name, ignoring case, and the coin words win: "coin_time" gives "coin",
// "ExtraTime" gives "booster". A name that matches neither list counts as "lives".
std::string GetRewardTypeFromName(std::string_view itemName) {
    const auto mentions = [name = ToLower(itemName)](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return Contains(name, word); });
    };
    if (mentions({"coin", "currency"})) {
        return "coin";
    }
    return mentions({"punch", "magnet", "rocket", "time"}) ? "booster" : "lives";
}

// Ad removal and coins have fixed names, the other listed types use their own, and a type not
// listed gives an empty name.
std::string GetRewardItemType(RewardType type) {
    switch (type) {
    case RewardType::NoAds:
        return "remove_ads";
    case RewardType::Coin:
        return "coin";
    case RewardType::Lives:
    case RewardType::TimeFreeze:
    case RewardType::Punch:
    case RewardType::Magnet:
    case RewardType::ExtraTime:
    case RewardType::Rocket:
        return NameOf(type);
    default:
        return "";
    }
}

publisher::Item ItemOf(const std::string& name, int amount) {
    return {name, GetRewardTypeFromName(name), amount};
}

publisher::Product GetProductsReceived(const std::vector<GameReward>& rewards) {
    publisher::Product product;
    for (const GameReward& reward : rewards) {
        const publisher::Item item = ItemOf(NameOf(reward.RewardType), TruncateToInt(reward.Amount));
        // Coins are reported as soft currency and everything else as items. Fractions are cut off,
        // so 2.9 coins are reported as 2.
        if (item.itemType == "coin") {
            product.virtualCurrencies.push_back({item.itemName, "soft", item.itemAmount});
        } else {
            product.items.push_back(item);
        }
    }
    return product;
}

// Blank means empty or nothing but whitespace. It is logged as an error here, and the caller
// decides whether to go on.
bool IsBlank(std::string_view value, std::string_view name) {
    if (Trim(value).empty()) {
        Log::Error("[ERR] [ANALYTICS] {} IsNullOrWhitespace", name);
    }
    return Trim(value).empty();
}

} // namespace

void AnalyticsQelLogger::LogLevelStart() {
    Json data = BeginLevelEvent();
    AddProviderData(AnalyticsEventId::LevelStart, data);
    // The level is kept with its data, so that the event is sent for the level it was built for.
    _unsentStart = {GetCurrentLevel(), std::move(data)};
    LogLevelStartCachedEvent();
}

void AnalyticsQelLogger::LogLevelStartCachedEvent() {
    // Does nothing when no start is waiting, so it may be called at any time. The start is dropped
    // only after the runtime call returns, so one that throws leaves it in place for another try.
    if (_unsentStart) {
        SetAnalyticsTopLevelParameters(_unsentStart->CurrentLevel);
        Runtime::MissionStarted(MissionOf(_unsentStart->CurrentLevel), _unsentStart->CommonParameters);
        _unsentStart.reset();
    }
}

void AnalyticsQelLogger::LogLevelStep(std::string_view stepName, std::string_view context,
                                      std::string_view reviveSelection) {
    Json data = BeginLevelEvent();
    data["revive_context"] = context;
    // The key is left out when no choice was made, rather than sent empty.
    if (!reviveSelection.empty()) {
        data["revive_selection"] = reviveSelection;
    }
    AddProviderData(AnalyticsEventId::LevelStep, data);
    Runtime::MissionStep(MissionOf(), data, stepName);
}

void AnalyticsQelLogger::LogLevelComplete() {
    // The current level may already have moved on, so the finished level's own info is used.
    const BaseLevelInfo& completed = Systems().LevelSystem().CompletedLevelInfo();
    Json data = BeginLevelEvent();
    data["level_info"] = completed.Describe();
    AddProviderData(AnalyticsEventId::LevelComplete, data);
    // Must come after BeginLevelEvent, which sets the current level. If level 12 was just
    // completed and the current one is 13, the runtime holds 13 until this line puts it back to
    // 12.
    SetAnalyticsTopLevelParameters(completed.LevelId);
    Runtime::MissionCompleted(MissionOf(completed.LevelId), data);
}

void AnalyticsQelLogger::LogLevelFail() {
    Json data = BeginLevelEvent();
    AddProviderData(AnalyticsEventId::LevelFail, data);
    // The kind of revive on offer is passed along with the failure.
    Runtime::MissionFailed(MissionOf(), data, NameOf(Systems().ReviveSystem().ReviveType()));
}

void AnalyticsQelLogger::LogLevelAbandon() {
    Runtime::MissionAbandoned(MissionOf(), BeginLevelEvent());
}

void AnalyticsQelLogger::LogUIInteractionEvent(std::string_view uiName, std::string_view uiAction,
                                               std::string_view uiPlacement, std::string_view uiType,
                                               const Json& additionalData) {
    Json data = BeginEvent();
    if (additionalData.IsObject()) {
        for (const auto& [key, value] : additionalData.AsObject()) {
            // Adds only keys that are not there yet, so a caller cannot overwrite a common
            // parameter. Additional data that is not an object is ignored.
            data.AsObject().TryAdd(key, value);
        }
    }
    Runtime::UiInteraction(uiAction, uiName, uiPlacement, uiType, data);
}

void AnalyticsQelLogger::LogEconomyEvent(const std::string& itemName, const std::string& itemType, int itemAmount,
                                         std::string_view placement, const std::string& currencyName, int currencySpent,
                                         const std::string& type) {
    // One transaction with both sides: the type belongs to the currency spent, the item type to
    // what was bought with it.
    Runtime::Economy({.transactionName = itemName,
                      .productsSpent = {.virtualCurrencies = {{currencyName, type, currencySpent}}},
                      .productsReceived = {.items = {{itemName, itemType, itemAmount}}}},
                     placement, WithMissionData(BeginEvent()));
}

void AnalyticsQelLogger::LogPowerupUsed(std::string_view name) {
    Json data = BeginEvent();
    AddProviderData(AnalyticsEventId::BoosterUsed, data);
    Runtime::PowerUpUsed(MissionOf(), name, data);
}

void AnalyticsQelLogger::LogItemCollected(const std::string& placement, const std::string& itemName, int amount) {
    // The item's type is worked out from its name, so the wording of the name matters here.
    Runtime::ItemCollected({placement, {.items = {ItemOf(itemName, amount)}}}, WithMissionData(BeginEvent()));
}

void AnalyticsQelLogger::LogMultipleItemsCollected(const std::string& placement,
                                                   const std::vector<GameReward>& rewards) {
    publisher::Reward collected{placement};
    for (const GameReward& reward : rewards) {
        // The reward's type is first turned into a name, and that name then decides the item's
        // type. Unlike in a purchase, coins stay among the items here.
        collected.rewardProducts.items.push_back(
            ItemOf(GetRewardItemType(reward.RewardType), TruncateToInt(reward.Amount)));
    }
    Runtime::ItemCollected(collected, BeginEvent());
}

void AnalyticsQelLogger::LogInAppPurchased(const PurchaseReport& purchase, const IAPInteractionData& context) {
    // Name, price and rewards come from the listing of the purchase in process. Without one
    // nothing is sent and no revenue is added.
    if (!purchase.InProcess) {
        Log::Error("No IAP in process {}", purchase.SkuId);
        return;
    }
    const PurchaseReport::Listing& listing = *purchase.InProcess;
    // Added before the event is built, so that a parameter drawn from the player's revenue already
    // includes this purchase.
    Systems().UserJourneySystem().AddIAPRevenue(listing.PriceInDollars);

    Json data = BeginEvent();
    // What triggered the offer goes into the data, while the place of the interaction is passed as
    // the placement below.
    data["purchase_intent"] = context.IAPOfferTriggerContext;
    Runtime::InAppPurchase({.transactionName = listing.Name,
                            .productsSpent = {.realCurrency = {{"USD", listing.PriceInDollars}}},
                            .productsReceived = GetProductsReceived(listing.Rewards),
                            .productID = purchase.SkuId,
                            .transactionID = purchase.TransactionId},
                           NameOf(context.IAPInteractionContext), WithMissionData(std::move(data)));
}

void AnalyticsQelLogger::LogAdEvent(const publisher::AdReport& report) {
    Runtime::Ad(report, BeginEvent());
}

void AnalyticsQelLogger::ABCohortEvent(const std::string& experimentName, const std::string& variantName) const {
    if (CanShowEventLogs) {
        Log::Info("ab_cohort :: Experiment Name: {} || Variant Name: {} || ", experimentName, variantName);
    }
    IsBlank(experimentName, "experimentName");
    IsBlank(variantName, "variantName");
    Runtime::AbCohort(experimentName, variantName);
}

void AnalyticsQelLogger::ClearABCohort(const std::string& experimentName) const {
    // Without a name there is no experiment to clear, so the call ends after the logged error.
    if (!IsBlank(experimentName, "experimentName")) {
        Runtime::ClearAbCohort(experimentName);
    }
}

// Setting the runtime's parameters is a side effect that each event relies on. Where this call
// stands among the arguments of a runtime call it still runs first, since arguments are evaluated
// before the call.
Json AnalyticsQelLogger::BeginEvent() const {
    SetAnalyticsTopLevelParameters();
    return AnalyticsTracker::GetCommonParameters(IsDevEnabled);
}

Json AnalyticsQelLogger::BeginLevelEvent() const {
    Json data = BeginEvent();
    data["is_in_random_level"] = Systems().LevelSystem().IsRolodexLevel();
    return data;
}

// Providers write straight into the data, so this has to run after the event has begun and before
// it is sent. A provider that does not support the event is passed over.
void AnalyticsQelLogger::AddProviderData(AnalyticsEventId eventId, Json& data) {
    Providers.Notify([&](IAnalyticsContextProvider& provider) {
        if (provider.Supports(eventId)) {
            provider.Populate(eventId, data);
        }
    });
}

} // namespace velkit
