/*
 * Sends flat event names to the cloud's analytics, with counts and levels written into the name
 * itself. Ordinary events pass through one gate that drops them, without keeping them for later,
 * while the cloud app is not ready or in a debug build. Ad revenue goes to the service directly
 * and checks only for readiness.
 */
#include "Velkit/Analytics/AnalyticsCloudLogger.h"

#include "Velkit/Sdk/CloudInit.h"
#include "platform/IAdMediation.h"
#include "platform/IEventCollectors.h"

namespace velkit {
namespace {

// Every fifth count up to 20, then every tenth up to 100. So 15, 20 and 30 pass, while 25 and 110
// do not.
bool IsMilestone(int count) {
    return count >= 1 && count <= 100 && count % (count <= 20 ? 5 : 10) == 0;
}

Json CurrencyParameters(std::string_view itemName, int amount, std::string_view placement) {
    return Json::Members{{"quantity", amount}, {"location_id", placement}, {"item_name", itemName}};
}

} // namespace

void AnalyticsCloudLogger::DebugConsoleOpened(bool state) {
    // Set before the event is logged and left on when the console closes, so both events and later
    // ones named through LogCloudEvent end in "_dev".
    IsDevEnabled = true;
    LogCloudEvent(state ? "debugger_opened" : "debugger_closed");
}

void AnalyticsCloudLogger::LogUIInteractionEvent(std::string_view uiName, std::string_view uiAction,
                                                 std::string_view uiPlacement, std::string_view uiType) const {
    LogCloudEvent(fmt::format("{}_{}_{}_{}", uiName, uiAction, uiPlacement, uiType));
}

void AnalyticsCloudLogger::RewardedVideoWatched(int count) const {
    // Adds 1 to 4 to the milestones, so the first names run rv_show_1 to rv_show_5, then
    // rv_show_10.
    if (IsMilestone(count) || (count >= 1 && count < 5)) {
        LogCloudEvent(fmt::format("rv_show_{}", count));
    }
}

void AnalyticsCloudLogger::InterstitialAdWatched(int count) const {
    if (IsMilestone(count)) {
        LogCloudEvent(fmt::format("interstitial_show_{}", count));
    }
}

void AnalyticsCloudLogger::VirtualCurrencyEarned(std::string_view itemName, int amount,
                                                 std::string_view placement) const {
    // Goes past LogCloudEvent, so the name never gets the "_dev" ending.
    LogEvent("earn_virtual_currency", CurrencyParameters(itemName, amount, placement));
}

void AnalyticsCloudLogger::VirtualCurrencySpent(std::string_view itemName, int amount,
                                                std::string_view placement) const {
    LogEvent("spend_virtual_currency", CurrencyParameters(itemName, amount, placement));
}

void AnalyticsCloudLogger::LogAdRevenueEvent(const platform::AdInfo& adInfo) const {
    if (!CloudInit::IsInitialized()) {
        return;
    }
    const Json parameters = Json::Members{
        {"ad_platform", MediationPlatformName}, {"ad_source", adInfo.Network}, {"ad_unit_name", adInfo.AdUnit},
        {"ad_format", NameOf(adInfo.Format)},   {"value", adInfo.Revenue},     {"currency", "USD"},
        {"precision", adInfo.RevenuePrecision}};
    // The same impression is sent under two names, so adding up the revenue of both would double
    // it.
    for (const char* name : {"ad_impression", "custom_ad_impression_ga4"}) {
        platform::Service<platform::ICloudAnalytics>().LogEvent(name, parameters);
    }
}

void AnalyticsCloudLogger::LogEvent(std::string_view eventCode, const Json& parameters) const {
    if (CloudInit::IsInitialized() && !IsDebugBuild) {
        platform::Service<platform::ICloudAnalytics>().LogEvent(eventCode, parameters);
    }
}

} // namespace velkit
