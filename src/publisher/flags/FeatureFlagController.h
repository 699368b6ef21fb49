#pragma once

#include "publisher/core/ITovoModule.h"
#include "publisher/core/ITovoSettingsProvider.h"

namespace publisher {

/// assets/config/TovoFlagServiceSettings.json. With no address nothing is fetched.
struct TovoFlagServiceSettings : ITovoSettingsInfo {
    bool EnableInitialization = false;
    std::string Address;
    std::string ClientKey;
    std::string ThreeLetterGameCode;
    bool CacheFeatures = true;
    int FetchTimeoutSeconds = 10;
    RECORD_FIELDS(EnableInitialization, Address, ClientKey, ThreeLetterGameCode, CacheFeatures, FetchTimeoutSeconds);
};

struct ExperimentInfo {
    bool IsInExperiment = false;
    std::string ExperimentName;
    std::string VariationName;
    RECORD_FIELDS(IsInExperiment, ExperimentName, VariationName);
};

struct FeatureFlag {
    publisher::ExperimentInfo ExperimentInfo;
    /// The feature's value, as JSON text.
    std::string RawString;
    RECORD_FIELDS(ExperimentInfo, RawString);
};

struct FeatureFlagData {
    OrderedMap<std::string, FeatureFlag> Features;
    RECORD_FIELDS(Features);
};

/// Has this player's feature flags evaluated once a run, and keeps the answer for the next.
class FeatureFlagController {
public:
    /// The suite module that starts the fetch and provides the settings.
    static std::unique_ptr<ITovoModule> CreateModule();

    static void FetchFeatureFlags();
    static Async<FeatureFlagData> FetchFeatureFlagsAsync();
    /// Waits for a fetch that is under way, if there is no answer yet or `force` is set.
    static Async<std::optional<FeatureFlag>> GetFeature(std::string key, bool force);

    /// With the answer, and whether it is the one kept from an earlier run.
    static Signal<const FeatureFlagData&, bool>& OnFeatureFlagsUpdated();
    static bool IsCacheReady();
    static bool IsFeatureFlagsFetched();
};

} // namespace publisher
