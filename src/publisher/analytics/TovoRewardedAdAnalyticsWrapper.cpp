/*
 * Turns rewarded-ad events into reports that carry the player's current level, and reports the
 * reward that a player collects. Loads, failures, shows, clicks and closes refresh the level
 * record and pass it to `WrapperReports`. `RewardVideoCollect` fills its report here, because it
 * alone carries a reward. It and `RewardVideoShow` get their placement from the caller and not
 * from an SDK event.
 */
#include "publisher/analytics/TovoRewardedAdAnalyticsWrapper.h"

#include "publisher/analytics/AdAnalyticsLevel.h"
#include "publisher/analytics/WrapperReports.h"

namespace publisher {
namespace {

using Wrapper = TovoRewardedAdAnalyticsWrapper;

// Keeps the rewarded ads' record apart from the interstitials', whose data has fewer keys.
struct RewardedLevelData : WrapperLevelData {};

const WrapperLevelData& RefreshLevelData() {
    auto& level = AppLocal<RewardedLevelData>();
    level.MissionId = AdAnalyticsLevel::Read();
    // One level goes out under two keys: at level 7, both `player_level` and `level_num` hold 7.
    // The limit and the number are fixed and sent as text.
    level.AdditionalData = Json::Members{{Wrapper::UserLevelKey, ToJson(level.MissionId)},
                                         {Wrapper::LevelNumKey, ToJson(level.MissionId)},
                                         {Wrapper::MissionNameKey, ""},
                                         {Wrapper::LimitKey, "1"},
                                         {Wrapper::NumKey, "1"}};
    return level;
}

} // namespace

void Wrapper::RewardVideoLoad(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::RV, AdStep::Loaded, adInfo, RefreshLevelData());
}

void Wrapper::RewardVideoLoadFail(const std::string&, const platform::AdError& errorInfo) {
    WrapperReports::LoadFail(AdType::RV, errorInfo, RefreshLevelData());
}

void Wrapper::RewardVideoStart(const std::string&, const platform::AdInfo&) {
    RefreshLevelData();
}

void Wrapper::RewardVideoShowFail(const std::string&, const platform::AdError& errorInfo,
                                  const platform::AdInfo& adInfo) {
    WrapperReports::ShowFail(AdType::RV, errorInfo, adInfo, RefreshLevelData());
}

void Wrapper::RewardVideoClick(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::RV, AdStep::Clicked, adInfo, RefreshLevelData());
}

void Wrapper::RewardVideoEnd(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::RV, AdStep::Hide, adInfo, RefreshLevelData());
}

void Wrapper::RewardVideoShow(const std::string& placement) {
    WrapperReports::Show(AdType::RV, placement, RefreshLevelData());
}

// The caller decides what is an item and what is a currency by the list it uses; `ItemType` is
// passed on but not examined. Two empty lists still send a reward, with its name and no products.
void Wrapper::RewardVideoCollect(const std::string& placement, const std::string& rewardName,
                                 const std::vector<CollectedReward>& rewardItems,
                                 const std::vector<CollectedReward>& virtualCurrencies) {
    Reward reward{.rewardName = rewardName};
    for (const CollectedReward& item : rewardItems) {
        // Filled by position: `CollectedReward` has the count first, while `Item` and
        // `VirtualCurrency` have it last, so the order changes here.
        reward.rewardProducts.items.push_back({item.ItemName, item.ItemType, item.ItemCount});
    }
    for (const CollectedReward& currency : virtualCurrencies) {
        reward.rewardProducts.virtualCurrencies.push_back({currency.ItemName, currency.ItemType, currency.ItemCount});
    }
    const WrapperLevelData& level = RefreshLevelData();
    // The network and error code are not set, so the event has no field for either.
    TovoAnalytics::Ad({.Type = AdType::RV,
                       .Step = AdStep::RewardReceived,
                       .Placement = placement,
                       .Level = level.MissionId,
                       .Reward = std::move(reward)},
                      level.AdditionalData);
}

} // namespace publisher
