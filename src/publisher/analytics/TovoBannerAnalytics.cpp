/*
 * Reports banner loads and failed loads straight to `TovoAnalytics::Ad`, without a wrapper, so
 * these events name no level and carry no data of their own. Only the load events are subscribed
 * to; the display handlers have to be defined because the base class declares them pure virtual.
 */
#include "publisher/analytics/TovoBannerAnalytics.h"

#include "publisher/analytics/TovoAnalytics.h"

namespace publisher {

using platform::AdError;
using platform::AdInfo;

void TovoBannerAnalytics::InitializeEvents() {
    ListenToLoads(platform::AdFormat::Banner);
}

void TovoBannerAnalytics::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    if (!adUnit.empty()) {
        TovoAnalytics::Ad({AdType::Banner, AdStep::Loaded, adInfo.Placement, adInfo.Network});
    }
}

void TovoBannerAnalytics::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    if (!adUnit.empty()) {
        // No ad info reaches this handler, so fixed texts fill the placement and network. The
        // empty value before the code stands in the level's position.
        TovoAnalytics::Ad({AdType::Banner, AdStep::LoadFail, "no_placement", "no_network", std::nullopt,
                           static_cast<int>(errorInfo.Code)});
    }
}

void TovoBannerAnalytics::OnAdDisplayed(const std::string&, const AdInfo& adInfo) {
    TovoAnalytics::Ad({AdType::Banner, AdStep::Show, adInfo.Placement, adInfo.Network});
}

void TovoBannerAnalytics::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo) {
    if (!adUnit.empty()) {
        TovoAnalytics::Ad({AdType::Banner, AdStep::ShowFail, adInfo.Placement, adInfo.Network, std::nullopt,
                           static_cast<int>(errorInfo.Code)});
    }
}

} // namespace publisher
