#pragma once

#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

/// The banners' bridge. It reports loads only, so a banner's shows are not counted.
class TovoBannerAnalytics final : public BaseTovoMediationAnalytics {
public:
    TovoBannerAnalytics() { TovoBannerAnalytics::InitializeEvents(); }

    void InitializeEvents() override;
    void OnAdLoaded(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdLoadFail(const std::string& adUnit, const platform::AdError& errorInfo) override;
    void OnAdDisplayed(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdDisplayFailed(const std::string& adUnit, const platform::AdError& errorInfo,
                           const platform::AdInfo& adInfo) override;
};

} // namespace publisher
