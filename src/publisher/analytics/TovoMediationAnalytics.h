#pragma once

#include "platform/IAdMediation.h"
#include "publisher/analytics/TovoAnalytics.h"
#include "publisher/core/ITovoSettingsProvider.h"

namespace publisher {

struct AnalyticsSettings : ITovoSettingsInfo {};

/// Turns the mediation SDK's events into the runtime's ad events. It listens from the moment it is made.
class TovoMediationAnalytics final : public Object, public ITovoModule, public ITovoSettingsProvider {
public:
    /// `playerLevel` gives the highest unlocked level, as the player counts.
    explicit TovoMediationAnalytics(std::function<int()> playerLevel);

    bool IsInitialized() const;
    int Priority() const override { return 1; }
    Routine Initialize(MainThreadDispatcher, TovoCoreData) override { co_return; }
    std::string Name() const override { return ""; }
    std::shared_ptr<ITovoSettingsInfo> GetSettings() override;
    void ApplySettings(std::shared_ptr<ITovoSettingsInfo> settings) override { _settings = std::move(settings); }

    // The SDK has no events for these.
    void InterstitialShow(const std::string& placement) const;
    void RewardVideoShow(const std::string& placement) const;
    void RewardVideoCollect(const std::string& placement, const Reward& reward) const;

private:
    void ListenToFullScreenAds(platform::AdFormat format, AdType type);
    void ListenToBanners();
    /// Failures name no level, but like the rest they carry it in their data.
    void SendWithLevel(AdReport report) const;

    std::function<int()> _playerLevel;
    std::shared_ptr<ITovoSettingsInfo> _settings;
};

} // namespace publisher
