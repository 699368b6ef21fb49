#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/IAP/IAPInteractionData.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Variables/DBVariable.h"

namespace platform {
enum class PurchaseFailureReason;
}

namespace velkit {

struct PurchaseReport;

/// The one door to the analytics loggers: the publisher's, the cloud's, game analytics and attribution.
class AnalyticsSystem : public Object, public IModule {
public:
    AnalyticsSystem();
    ~AnalyticsSystem() override;

    StateSubscription<IAnalyticsContextProvider>& Providers();
    int SessionsCount() const { return _sessionCount.GetValue(); }

    void Initialize() override;
    void LevelComplete() override;
    void LevelFail() override;

    /// A second start of the same level, with no end in between, is first reported as an abandon.
    void LogLevelStart(bool canFireIsAbandon);
    void LogLevelStartCachedEvent();
    void LogLevelAbandoned();
    void LogLevelStepComplete(std::string_view stepName, std::string_view context, std::string_view reviveSelection);
    void GateUnlocked(int gateId);

    void LogCoinEconomyEvent(std::string_view itemName, std::string_view itemType, int itemAmount,
                             std::string_view placement, int currencySpent);
    void LogItemCollected(std::string_view placement, std::string_view itemName, int amount);
    void LogPowerupUsed(std::string_view name);
    void LogUIInteraction(std::string_view uiName, std::string_view uiAction, std::string_view uiPlacement,
                          std::string_view uiType, const Json& additionalData = {});

    /// Notes where the purchase that is starting came from, for the report of its end.
    void LogIAPPurchase(std::string_view productId, const IAPInteractionData& data);
    /// Not for a purchase that a restore brought back.
    void LogIAPPurchaseSuccess(const PurchaseReport& purchase, const IAPInteractionData& context);
    void LogIAPPurchaseFail(const PurchaseReport& purchase, platform::PurchaseFailureReason reason);

    void LogABBucket(std::string_view experimentName, std::string_view bucketName);
    void ClearAbCohort(std::string_view experimentName);

    /// The debug console was shown or hidden. From then on this installation's events are marked as a developer's.
    void DebugConsoleOpened(bool state);
    void EnableAttributionTestEvents() { _canLogTestAttributionEvents = true; }
    bool CanLogTestAttributionEvents() const { return _canLogTestAttributionEvents; }

private:
    struct Loggers;

    void ListenToAds();
    void LogPurchaseOutcome(std::string_view action, const PurchaseReport& purchase);

    std::unique_ptr<Loggers> _loggers;
    DBBool _isDevEnabled{"IsDevEnabled"};
    DBBool _isFirstAppOpen{"IsFirstAppOpen"};
    DBInt _lastLevelLogged{"LastLevelLogged"};
    DBInt _sessionCount{"SessionCount"};
    /// Empty until `Initialize`.
    std::optional<IAPInteractionData> _iAPInteractionAnalyticsData;
    bool _canLogTestAttributionEvents = false;
};

} // namespace velkit
