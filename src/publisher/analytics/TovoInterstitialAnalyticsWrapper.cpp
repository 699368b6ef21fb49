#include "publisher/analytics/TovoInterstitialAnalyticsWrapper.h"

#include "publisher/analytics/AdAnalyticsLevel.h"
#include "publisher/analytics/TovoAnalytics.h"

namespace publisher {
namespace {

using Wrapper = TovoInterstitialAnalyticsWrapper;

struct LevelData {
    std::optional<int> MissionId;
    Json AdditionalData = Json::Members{};
};

/// Read again before every report, so that each carries the level of its own moment.
const LevelData& RefreshLevelData() {
    auto& level = AppLocal<LevelData>();
    level.MissionId = AdAnalyticsLevel::Read();
    level.AdditionalData = Json::Members{{Wrapper::UserLevelKey, ToJson(level.MissionId)}};
    return level;
}

void Report(AdStep step, const platform::AdInfo& adInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::Interstitial, step, adInfo.Placement, adInfo.Network, level.MissionId},
                      level.AdditionalData);
}

} // namespace

void Wrapper::InterstitialLoad(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Loaded, adInfo);
}

void Wrapper::InterstitialLoadFail(const std::string&, const platform::AdError& errorInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::Interstitial, AdStep::LoadFail, "no_placement", "no_network", std::nullopt,
                       static_cast<int>(errorInfo.Code)},
                      level.AdditionalData);
}

void Wrapper::InterstitialStart(const std::string&, const platform::AdInfo&) {
    RefreshLevelData();
}

void Wrapper::InterstitialShowFail(const std::string&, const platform::AdError& errorInfo,
                                   const platform::AdInfo& adInfo) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::Interstitial, AdStep::ShowFail, adInfo.Placement, adInfo.Network, std::nullopt,
                       static_cast<int>(errorInfo.Code)},
                      level.AdditionalData);
}

void Wrapper::InterstitialClick(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Clicked, adInfo);
}

void Wrapper::InterstitialEnd(const std::string&, const platform::AdInfo& adInfo) {
    Report(AdStep::Hide, adInfo);
}

void Wrapper::InterstitialShow(const std::string& placement) {
    const LevelData& level = RefreshLevelData();
    TovoAnalytics::Ad({AdType::Interstitial, AdStep::Show, placement, std::nullopt, level.MissionId},
                      level.AdditionalData);
}

} // namespace publisher
