#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/StateSubscription/StateSubscription.h"

#include <string_view>

namespace velkit {

/// The one door to the analytics loggers.
class AnalyticsSystem : public Object, public IModule {
public:
    StateSubscription<IAnalyticsContextProvider>& Providers() { return _providers; }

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
    void LogABBucket(std::string_view experimentName, std::string_view bucketName);

private:
    StateSubscription<IAnalyticsContextProvider> _providers;
};

} // namespace velkit
