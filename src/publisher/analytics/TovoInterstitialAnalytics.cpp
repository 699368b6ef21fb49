#include "publisher/analytics/TovoInterstitialAnalytics.h"

#include "publisher/analytics/TovoInterstitialAnalyticsWrapper.h"

namespace publisher {

using platform::AdError;
using platform::AdInfo;
using Wrapper = TovoInterstitialAnalyticsWrapper;

void TovoInterstitialAnalytics::InitializeEvents() {
    ListenToLoads(platform::AdFormat::Interstitial);
    ListenToDisplays(platform::AdFormat::Interstitial);
    platform::AdEvents& events = EventsOf(platform::AdFormat::Interstitial);
    events.Clicked.Subscribe(*this, [this](const AdInfo& ad) { OnAdClicked(ad.AdUnit, ad); });
    events.Hidden.Subscribe(*this, [this](const AdInfo& ad) { OnAdEnded(ad.AdUnit, ad); });
}

void TovoInterstitialAnalytics::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::InterstitialLoad(adUnit, adInfo);
}

void TovoInterstitialAnalytics::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    Wrapper::InterstitialLoadFail(adUnit, errorInfo);
}

void TovoInterstitialAnalytics::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::InterstitialStart(adUnit, adInfo);
}

void TovoInterstitialAnalytics::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo,
                                                  const AdInfo& adInfo) {
    Wrapper::InterstitialShowFail(adUnit, errorInfo, adInfo);
}

void TovoInterstitialAnalytics::OnAdClicked(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::InterstitialClick(adUnit, adInfo);
}

void TovoInterstitialAnalytics::OnAdEnded(const std::string& adUnit, const AdInfo& adInfo) {
    Wrapper::InterstitialEnd(adUnit, adInfo);
}

} // namespace publisher
