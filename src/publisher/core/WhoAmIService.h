#pragma once

#include "engine/Core.h"

namespace publisher {

struct AttributionInfo {
    std::string Campaign;
    std::string Network;
};

struct AttributionSdkInfo {
    std::string AdId;
    publisher::AttributionInfo AttributionInfo;
};

struct LocationInfo {
    std::string countryName;
    std::string countryCode;
    std::string regionName;
    std::string regionCode;
};

/// Who the player is, as far as the suite knows. Either part may be missing.
struct WhoAmIData {
    engine::DateTime LastSuccessfulFetch;
    std::string DeviceId;
    std::optional<publisher::AttributionSdkInfo> AttributionSdkInfo;
    std::optional<publisher::LocationInfo> LocationInfo;
};

/// The suite's identity service. With attribution enrichment on (assets/config/Tovo.json), its answers wait until
/// the attribution SDK has started.
class WhoAmIService {
public:
    static void Start();

    /// The attribution id; the device id when there is none.
    static engine::Async<std::string> GetPersistentIdAsync();
    static engine::Async<WhoAmIData> GetDataAsync(bool useCache);
    static std::string GetPlatform() { return "android"; }
};

} // namespace publisher
