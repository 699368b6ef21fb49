/*
 * Builds the player's identity from the device id, the country and, if the config asks for it, the
 * attribution id. `GetDataAsync` does the work and holds callers back until `HasStarted` is set;
 * `GetPersistentIdAsync` picks one id out of its result. `Identity` carries the config, that flag
 * and the cached answer for all callers.
 */
#include "publisher/core/WhoAmIService.h"

#include "engine/device/Device.h"
#include "platform/IAttribution.h"
#include "platform/Identifiers.h"

namespace publisher {

using namespace engine;

namespace {

struct TovoConfig {
    bool AttributionEnrichment = true;
    RECORD_FIELDS(AttributionEnrichment);
};

struct Identity {
    TovoConfig Config = LoadConfig<TovoConfig>("Tovo");
    // Reads `Config`, which must stay declared above it. With enrichment off there is no SDK to
    // wait for, so it begins true.
    bool HasStarted = !Config.AttributionEnrichment;
    std::optional<WhoAmIData> Cached;
};

Async<std::optional<AttributionSdkInfo>> FetchAttribution() {
    try {
        std::string adId = co_await platform::Service<platform::IAttribution>().GetAdId();
        // The game runs no campaigns, so every install is organic.
        co_return AttributionSdkInfo{std::move(adId), {.Network = "Organic"}};
    } catch (const platform::ServiceError& error) {
        Log::Warning("[Tovo] The attribution id is not known: {}", error.what());
        co_return std::nullopt;
    }
}

} // namespace

void WhoAmIService::Start() {
    AppLocal<Identity>().HasStarted = true;
}

Async<std::string> WhoAmIService::GetPersistentIdAsync() {
    const WhoAmIData data = co_await GetDataAsync(true);
    if (!AppLocal<Identity>().Config.AttributionEnrichment) {
        Log::Warning("[Tovo] Attribution enrichment is off, so the device id stands for the persistent id");
    }
    co_return data.AttributionSdkInfo ? data.AttributionSdkInfo->AdId : data.DeviceId;
}

Async<WhoAmIData> WhoAmIService::GetDataAsync(bool useCache) {
    Identity& identity = AppLocal<Identity>();
    co_await Until([&identity] { return identity.HasStarted; });
    if (useCache && identity.Cached) {
        co_return *identity.Cached;
    }

    WhoAmIData data{.LastSuccessfulFetch = WallClock::UtcNow(), .DeviceId = platform::StableDeviceId()};
    if (const std::string& country = Device::Get().Facts().CountryCode; !country.empty()) {
        data.LocationInfo = LocationInfo{.countryCode = country};
    }
    if (identity.Config.AttributionEnrichment) {
        data.AttributionSdkInfo = co_await FetchAttribution();
    }
    // An answer that lacks the attribution id although enrichment is on is not cached. A later
    // call then tries again, and the persistent id can change from the device id to the
    // attribution id.
    if (data.AttributionSdkInfo || !identity.Config.AttributionEnrichment) {
        identity.Cached = data;
    }
    co_return data;
}

} // namespace publisher
