/*
 * Starts the attribution SDK and runs a routine that asks for the device id until it gets one. The
 * id and the flag that releases waiters share one app-wide record. A first failure raises the flag
 * with the id still empty; a later success goes through SetAdId, which stores the id, saves it and
 * lets analytics send its cached event.
 */
#include "Velkit/Sdk/AttributionInit.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "platform/IAttribution.h"

namespace velkit {
namespace {

constexpr float RetrySeconds = 5;

struct Attribution : Object {
    bool IsInitialized = false;
    std::string AdId;
};

void SessionFailure(const std::string& message) {
    Log::Info("Session recording failed. Response: {}", message);
}

Routine AskForAdId() {
    while (true) {
        try {
            AttributionInit::SetAdId(co_await platform::Service<platform::IAttribution>().GetAdId());
            co_return;
        } catch (const platform::ServiceError& error) {
            // Those who wait must hear that there is no id, or a processing view would stay up for good.
            if (!std::exchange(AppLocal<Attribution>().IsInitialized, true)) {
                // Reached only on the first failure, since exchange returns the flag's old value;
                // later failures retry without a log.
                Log::Warning("The attribution SDK gave no device id: {}", error.what());
            }
        }
        co_await RealSeconds(RetrySeconds);
    }
}

} // namespace

void AttributionInit::InitializeAttribution(std::string appToken) {
    platform::Service<platform::IAttribution>().Start({
        .AppToken = std::move(appToken),
        .IsProduction = true,
        .DelayFirstSession = true,
        .TrackPreinstalledApps = true,
        .LogVerbosely = true,
        .SessionFailure = SessionFailure,
    });
    StartRoutine(AppLocal<Attribution>(), AskForAdId());
}

void AttributionInit::SetAdId(std::string adId) {
    // The id is stored before the flag is raised, and it is read back through AdId() below because
    // the parameter has been moved from.
    AppLocal<Attribution>().AdId = std::move(adId);
    AppLocal<Attribution>().IsInitialized = true;
    Configs::AppConfigs().DBAttributionAppID.SetValue(AdId());
    Systems().AnalyticsSystem().LogLevelStartCachedEvent();
}

bool AttributionInit::IsInitialized() {
    return AppLocal<Attribution>().IsInitialized;
}

const std::string& AttributionInit::AdId() {
    return AppLocal<Attribution>().AdId;
}

} // namespace velkit
