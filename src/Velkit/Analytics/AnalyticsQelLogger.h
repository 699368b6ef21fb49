#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/Analytics/PurchaseReport.h"
#include "Velkit/IAP/IAPInteractionData.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace publisher {
struct AdReport;
}

namespace velkit {

/// Sends every report to the publisher's analytics, with the state of the game attached.
class AnalyticsQelLogger {
public:
    StateSubscription<IAnalyticsContextProvider> Providers;
    bool IsDevEnabled = false;
    bool CanShowEventLogs = false;

    void LogLevelStart();
    /// Sends a start whose sending did not get through.
    void LogLevelStartCachedEvent();
    void LogLevelStep(std::string_view stepName, std::string_view context, std::string_view reviveSelection);
    void LogLevelComplete();
    void LogLevelFail();
    void LogLevelAbandon();

    void LogUIInteractionEvent(std::string_view uiName, std::string_view uiAction, std::string_view uiPlacement,
                               std::string_view uiType, const Json& additionalData);
    void LogEconomyEvent(const std::string& itemName, const std::string& itemType, int itemAmount,
                         std::string_view placement, const std::string& currencyName, int currencySpent,
                         const std::string& type);
    void LogPowerupUsed(std::string_view name);
    void LogItemCollected(const std::string& placement, const std::string& itemName, int amount);
    void LogMultipleItemsCollected(const std::string& placement, const std::vector<GameReward>& rewards);
    void LogInAppPurchased(const PurchaseReport& purchase, const IAPInteractionData& context);
    /// For an ad that the mediation bridges do not hear of.
    void LogAdEvent(const publisher::AdReport& report);

    void ABCohortEvent(const std::string& experimentName, const std::string& variantName) const;
    void ClearABCohort(const std::string& experimentName) const;

private:
    /// These also tell the runtime the level and the version.
    Json BeginEvent() const;
    Json BeginLevelEvent() const;
    void AddProviderData(AnalyticsEventId eventId, Json& data);

    struct CacheLogData {
        int CurrentLevel = 0;
        Json CommonParameters;
    };
    std::optional<CacheLogData> _unsentStart;
};

} // namespace velkit
