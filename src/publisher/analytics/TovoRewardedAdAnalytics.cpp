#include "publisher/analytics/TovoRewardedAdAnalytics.h"

#include "publisher/analytics/TovoRewardedAdAnalyticsWrapper.h"

namespace publisher {

using platform::AdError;
using platform::AdInfo;
using Wrapper = TovoRewardedAdAnalyticsWrapper;

void TovoRewardedAdAnalytics::InitializeEvents() {
    ListenToLoads(platform::AdFormat::Rewarded);
    ListenToDisplays(platform::AdFormat::Rewarded);
    platform::AdEvents& events = EventsOf(platform::AdFormat::Rewarded);
    events.Clicked.Subscribe(*this, [this](const AdInfo& ad) { OnAdClicked(ad.AdUnit, ad); });
    events.Hidden.Subscribe(*this, [this](const AdInfo& ad) { OnAdEnded(ad.AdUnit, ad); });
}

void TovoRewardedAdAnalytics::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::RewardVideoLoad(adUnit, adInfo);
}

void TovoRewardedAdAnalytics::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    Wrapper::RewardVideoLoadFail(adUnit, errorInfo);
}

void TovoRewardedAdAnalytics::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::RewardVideoStart(adUnit, adInfo);
}

void TovoRewardedAdAnalytics::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo,
                                                const AdInfo& adInfo) {
    Wrapper::RewardVideoShowFail(adUnit, errorInfo, adInfo);
}

void TovoRewardedAdAnalytics::OnAdClicked(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::RewardVideoClick(adUnit, adInfo);
}

void TovoRewardedAdAnalytics::OnAdEnded(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::RewardVideoEnd(adUnit, adInfo);
}

} // namespace publisher
