/*
 * Turns interstitial events into reports that carry the player's current level. Each function
 * first refreshes one level record, and all but `InterstitialStart` then pass it to
 * `WrapperReports`. The bridge calls these functions with the SDK's ad info or error, except for
 * `InterstitialShow`, which gets its placement from its caller.
 */
#include "publisher/analytics/TovoInterstitialAnalyticsWrapper.h"

#include "publisher/analytics/AdAnalyticsLevel.h"
#include "publisher/analytics/WrapperReports.h"

namespace publisher {
namespace {

using Wrapper = TovoInterstitialAnalyticsWrapper;

// A type of its own, because `AppLocal` is looked up by type: the rewarded wrapper has another, so
// neither overwrites the other's level.
struct InterstitialLevelData : WrapperLevelData {};

// Returns a reference to the stored record, so a caller should use it before the next refresh
// changes it.
const WrapperLevelData& RefreshLevelData() {
    auto& level = AppLocal<InterstitialLevelData>();
    level.MissionId = AdAnalyticsLevel::Read();
    // The level goes into the data as well, so the failure reports, which leave the level field
    // empty, still carry it.
    level.AdditionalData = Json::Members{{Wrapper::UserLevelKey, ToJson(level.MissionId)}};
    return level;
}

} // namespace

void Wrapper::InterstitialLoad(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::Interstitial, AdStep::Loaded, adInfo, RefreshLevelData());
}

void Wrapper::InterstitialLoadFail(const std::string&, const platform::AdError& errorInfo) {
    WrapperReports::LoadFail(AdType::Interstitial, errorInfo, RefreshLevelData());
}

void Wrapper::InterstitialStart(const std::string&, const platform::AdInfo&) {
    RefreshLevelData();
}

void Wrapper::InterstitialShowFail(const std::string&, const platform::AdError& errorInfo,
                                   const platform::AdInfo& adInfo) {
    WrapperReports::ShowFail(AdType::Interstitial, errorInfo, adInfo, RefreshLevelData());
}

void Wrapper::InterstitialClick(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::Interstitial, AdStep::Clicked, adInfo, RefreshLevelData());
}

void Wrapper::InterstitialEnd(const std::string&, const platform::AdInfo& adInfo) {
    WrapperReports::Ad(AdType::Interstitial, AdStep::Hide, adInfo, RefreshLevelData());
}

void Wrapper::InterstitialShow(const std::string& placement) {
    WrapperReports::Show(AdType::Interstitial, placement, RefreshLevelData());
}

} // namespace publisher
