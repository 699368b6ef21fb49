#pragma once

#include "Velkit/Kit.h"

namespace platform {
struct AdInfo;
}

namespace velkit {

/// How the ad mediation is named to the back ends.
inline constexpr const char* MediationPlatformName = "local_mediation";

/// Flat event names for the cloud's analytics. Nothing is sent before the cloud app is ready, and but for ad
/// revenue nothing from a debug build.
class AnalyticsCloudLogger {
public:
    bool IsDevEnabled = false;
    bool IsDebugBuild = false;

    void LevelStart(int level) const { LogCloudEvent(fmt::format("level_start_{}", level)); }
    void LevelComplete(int level) const { LogCloudEvent(fmt::format("level_complete_{}", level)); }
    void LevelFail(int level) const { LogCloudEvent(fmt::format("level_fail_{}", level)); }
    void GateUnlocked(int gateId) const { LogCloudEvent(fmt::format("gate_unlock_{}", gateId)); }
    void FirstAppOpen() const { LogCloudEvent("first_open"); }
    void InAppPurchased() const { LogCloudEvent("in_app_purchase"); }
    void DebugConsoleOpened(bool state);
    void LogUIInteractionEvent(std::string_view uiName, std::string_view uiAction, std::string_view uiPlacement,
                               std::string_view uiType) const;

    // Only milestones of the lifetime count are sent, and for rewarded videos each of the first four as well.
    void RewardedVideoWatched(int count) const;
    void InterstitialAdWatched(int count) const;

    void VirtualCurrencyEarned(std::string_view itemName, int amount, std::string_view placement) const;
    void VirtualCurrencySpent(std::string_view itemName, int amount, std::string_view placement) const;
    void LogAdRevenueEvent(const platform::AdInfo& adInfo) const;

private:
    void LogCloudEvent(const std::string& eventCode) const { LogEvent(eventCode + (IsDevEnabled ? "_dev" : ""), {}); }
    void LogEvent(std::string_view eventCode, const Json& parameters) const;
};

} // namespace velkit
