#include "publisher/analytics/TovoRewardedAdAnalyticsWrapper.h"

#include "publisher/analytics/AdAnalyticsLevel.h"
#include "publisher/analytics/TovoAnalytics.h"

namespace publisher {
namespace {

using Wrapper = TovoRewardedAdAnalyticsWrapper;

struct LevelData {
    std::optional<int> MissionId;
    Json AdditionalData = Json::Members{};
};

/// Read again before every report, so that each carries the level of its own moment.
const LevelData& RefreshLevelData() {
    auto& level = AppLocal<LevelData>();
    level.MissionId = AdAnalyticsLevel::Read();
    level.AdditionalData = Json::Members{{Wrapper::UserLevelKey, ToJson(level.MissionId)},
                                         {Wrapper::LevelNumKey, ToJson(level.MissionId)},
                                         {Wrapper::MissionNameKey, ""},
                                         {Wrapper::LimitKey, "1"},
                                         {Wrapper::NumKey, "1"}};
    return level;
}

void Report(AdStep step, const platform::AdInfo& adInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::RV, step, adInfo.Placement, adInfo.Network, level.MissionId}, level.AdditionalData);
}

} // namespace

void Wrapper::RewardVideoLoad(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Loaded, adInfo);
}

void Wrapper::RewardVideoLoadFail(const std::string&, const platform::AdError& errorInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad(
        {AdType::RV, AdStep::LoadFail, "no_placement", "no_network", std::nullopt, static_cast<int>(errorInfo.Code)},
        level.AdditionalData);
}

void Wrapper::RewardVideoStart(const std::string&, const platform::AdInfo&) {
    RefreshLevelData();
}

void Wrapper::RewardVideoShowFail(const std::string&, const platform::AdError& errorInfo,
                                  const platform::AdInfo& adInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::RV, AdStep::ShowFail, adInfo.Placement, adInfo.Network, std::nullopt,
                       static_cast<int>(errorInfo.Code)},
                      level.AdditionalData);
}

void Wrapper::RewardVideoClick(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Clicked, adInfo);
}

void Wrapper::RewardVideoEnd(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Hide, adInfo);
}

void Wrapper::RewardVideoShow(const std::string& placement) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::RV, AdStep::Show, placement, std::nullopt, level.MissionId}, level.AdditionalData);
}

void Wrapper::RewardVideoCollect(const std::string& placement, const std::string& rewardName,
                                 const std::vector<CollectedReward>& rewardItems,
                                 const std::vector<CollectedReward>& virtualCurrencies) {
    Reward reward{.rewardName = rewardName};
    for (const CollectedReward& item : rewardItems) {
        reward.rewardProducts.items.push_back({item.ItemName, item.ItemType, item.ItemCount});
    }
    for (const CollectedReward& currency : virtualCurrencies) {
        reward.rewardProducts.virtualCurrencies.push_back({currency.ItemName, currency.ItemType, currency.ItemCount});
    }
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({.Type = AdType::RV,
                       .Step = AdStep::RewardReceived,
                       .Placement = placement,
                       .Level = level.MissionId,
                       .Reward = std::move(reward)},
                      level.AdditionalData);
}

} // namespace publisher
