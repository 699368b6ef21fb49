#include "Velkit/Analytics/AnalyticsSystem.h"

namespace velkit {

void AnalyticsSystem::LogLevelStart(bool /*canFireIsAbandon*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogLevelStartCachedEvent() {
    // TODO(Analytics)
}

void AnalyticsSystem::LogLevelAbandoned() {
    // TODO(Analytics)
}

void AnalyticsSystem::LogLevelStepComplete(std::string_view /*stepName*/, std::string_view /*context*/,
                                           std::string_view /*reviveSelection*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::GateUnlocked(int /*gateId*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogCoinEconomyEvent(std::string_view /*itemName*/, std::string_view /*itemType*/,
                                          int /*itemAmount*/, std::string_view /*placement*/, int /*currencySpent*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogItemCollected(std::string_view /*placement*/, std::string_view /*itemName*/, int /*amount*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogPowerupUsed(std::string_view /*name*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogUIInteraction(std::string_view /*uiName*/, std::string_view /*uiAction*/,
                                       std::string_view /*uiPlacement*/, std::string_view /*uiType*/,
                                       const Json& /*additionalData*/) {
    // TODO(Analytics)
}

void AnalyticsSystem::LogABBucket(std::string_view /*experimentName*/, std::string_view /*bucketName*/) {
    // TODO(Analytics)
}

} // namespace velkit
