#pragma once

#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

/// The interstitials' bridge.
class TovoInterstitialAnalytics final : public BaseTovoMediationAnalytics {
public:
    TovoInterstitialAnalytics() { TovoInterstitialAnalytics::InitializeEvents(); }

    void InitializeEvents() override;
    void OnAdLoaded(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdLoadFail(const std::string& adUnit, const platform::AdError& errorInfo) override;
    void OnAdDisplayed(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdDisplayFailed(const std::string& adUnit, const platform::AdError& errorInfo,
                           const platform::AdInfo& adInfo) override;
    void OnAdClicked(const std::string& adUnit, const platform::AdInfo& adInfo);
    void OnAdEnded(const std::string& adUnit, const platform::AdInfo& adInfo);
};

} // namespace publisher
