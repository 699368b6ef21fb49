#pragma once

#include "publisher/analytics/TovoBannerAnalytics.h"
#include "publisher/analytics/TovoInterstitialAnalytics.h"
#include "publisher/analytics/TovoRewardedAdAnalytics.h"
#include "publisher/core/ITovoModule.h"
#include "publisher/core/ITovoSettingsProvider.h"

namespace publisher {

struct AnalyticsSettings : ITovoSettingsInfo {};

/// The suite's module of the ad analytics: it says whether the mediation SDK has started, and keeps the three
/// bridges that report its ads for the whole run.
class TovoMediationAnalytics final : public ITovoModule, public ITovoSettingsProvider {
public:
    bool IsInitialized() const;
    int Priority() const override { return 1; }
    Routine Initialize(MainThreadDispatcher, TovoCoreData) override { co_return; }
    std::string Name() const override { return ""; }
    std::shared_ptr<ITovoSettingsInfo> GetSettings() override;
    void ApplySettings(std::shared_ptr<ITovoSettingsInfo> settings) override { _settings = std::move(settings); }

private:
    std::shared_ptr<ITovoSettingsInfo> _settings;
    TovoInterstitialAnalytics _interstitialAnalytics;
    TovoRewardedAdAnalytics _rewardedAdAnalytics;
    TovoBannerAnalytics _bannerAnalytics;
};

} // namespace publisher
