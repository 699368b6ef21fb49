/*
 * Fetches the player's evaluated feature flags over HTTP and serves them by key. The suite module
 * stores the app version and, if the settings allow, calls `FetchFeatureFlags`, which first loads
 * the cached answer and then starts `FetchAndKeep` in the background. That routine has the
 * player's attributes gathered and sent, and the reply turned into `FeatureFlagData`. Everything
 * meets in `FlagState`: a cached answer serves until a fetched one replaces it, and a failed fetch
 * leaves it in place.
 */
#include "publisher/flags/FeatureFlagController.h"

#include "engine/storage/Preferences.h"
#include "platform/IHttp.h"
#include "publisher/core/WhoAmIService.h"

namespace publisher {
namespace {

constexpr const char* CacheKey = "FeatureFlagData";

struct FlagState : Object {
    std::shared_ptr<TovoFlagServiceSettings> Settings =
        std::make_shared<TovoFlagServiceSettings>(LoadConfig<TovoFlagServiceSettings>("TovoFlagServiceSettings"));
    std::string AppVersion;
    std::optional<FeatureFlagData> Answer;
    RoutineHandle Fetch;
    Signal<const FeatureFlagData&, bool> Updated;
    bool IsCacheReady = false;
    bool IsFetched = false;
};

FlagState& State() {
    return AppLocal<FlagState>();
}

// The service's answer, as it spells it.
struct Named {
    std::string name;
    bool inExperiment = false;
    RECORD_FIELDS(name, inExperiment);
};

struct Track {
    Named Result;
    Named Experiment;
    RECORD_FIELDS(Result, Experiment);
};

struct Rule {
    std::optional<std::vector<Track>> Tracks;
    RECORD_FIELDS(Tracks);
};

struct Feature {
    Json defaultValue;
    std::optional<std::vector<Rule>> rules;
    RECORD_FIELDS(defaultValue, rules);
};

struct Response {
    int status = 0;
    OrderedMap<std::string, Feature> features;
    RECORD_FIELDS(status, features);
};

// Only the first track of the first rule is read. Lacking a rule or a track, the feature gets an
// empty record, with `IsInExperiment` false.
ExperimentInfo ExperimentOf(const Feature& feature) {
    if (!feature.rules || feature.rules->empty()) {
        return {};
    }
    const auto& tracks = feature.rules->front().Tracks;
    if (!tracks || tracks->empty()) {
        return {};
    }
    return {tracks->front().Result.inExperiment, tracks->front().Experiment.name, tracks->front().Result.name};
}

FeatureFlagData ReadResponse(const std::string& text) {
    const auto response = FromJson<Response>(Json::Parse(text));
    // 0 is the value `status` starts with, and it passes like 200; 404, say, throws "Code: 404".
    if (response.status != 0 && response.status != 200) {
        throw std::runtime_error(fmt::format("Code: {}", response.status));
    }
    FeatureFlagData data;
    for (const auto& [key, feature] : response.features) {
        // `Dump` keeps the value as JSON text, so a string carries its quotes: the value blue is
        // stored as "blue", quotes included.
        data.Features.Set(key, {ExperimentOf(feature), feature.defaultValue.Dump()});
    }
    return data;
}

Async<Json> GatherAttributes() {
    const std::string id = co_await WhoAmIService::GetPersistentIdAsync();
    // Passing false skips the cached identity, so the attribution id is asked for again if
    // enrichment is on.
    const WhoAmIData who = co_await WhoAmIService::GetDataAsync(false);
    const auto& place = who.LocationInfo;
    const auto& source = who.AttributionSdkInfo;
    // Where the location or the attribution is missing, its fields go out as a default `Json`, not
    // as empty text.
    co_return Json::Members{{"id", id},
                            {"version", State().AppVersion},
                            {"country", place ? Json(place->countryCode) : Json()},
                            {"region", place ? Json(place->regionCode) : Json()},
                            {"platform", WhoAmIService::GetPlatform()},
                            {"network", source ? Json(source->AttributionInfo.Network) : Json()},
                            {"campaign", source ? Json(source->AttributionInfo.Campaign) : Json()}};
}

void LoadCache() {
    const std::string cached = Preferences().GetString(CacheKey);
    // Parsed into a local first, so a cache that cannot be read leaves `Answer` untouched.
    if (FeatureFlagData data; !cached.empty() && TryPopulate(data, cached, "The cache of feature flags")) {
        State().Answer = data;
        State().Updated.Fire(data, true);
        State().IsCacheReady = true;
    }
}

Routine FetchAndKeep() {
    try {
        const FeatureFlagData data = co_await FeatureFlagController::FetchFeatureFlagsAsync();
        // Set before the signal, so a handler that calls `GetFeature` gets the new flags.
        State().Answer = data;
        if (State().Settings->CacheFeatures) {
            Preferences().SetString(CacheKey, ToJson(data).Dump());
        }
        State().Updated.Fire(data, false);
        State().IsFetched = true;
    } catch (const std::exception& error) {
        Log::Warning("[FeatureFlagController] failed to fetch feature flags: {}", error.what());
    }
}

class TovoFlagServiceInitialization final : public ITovoModule, public ITovoSettingsProvider {
public:
    int Priority() const override { return 1; }
    std::string Name() const override { return "TovoFlagService"; }
    std::shared_ptr<ITovoSettingsInfo> GetSettings() override { return State().Settings; }
    void ApplySettings(std::shared_ptr<ITovoSettingsInfo> settings) override {
        // A record of another type casts to null, which `FetchFeatureFlags` reports as missing
        // settings.
        State().Settings = std::dynamic_pointer_cast<TovoFlagServiceSettings>(settings);
    }

    Routine Initialize(MainThreadDispatcher, TovoCoreData coreData) override {
        State().AppVersion = coreData.AppVersion;
        // Null settings take this path too, so that their absence is logged.
        if (!State().Settings || State().Settings->EnableInitialization) {
            // Not awaited: the fetch may have to wait for the attribution SDK, and the modules
            // after this one would wait with it.
            FeatureFlagController::FetchFeatureFlags();
        }
        co_return;
    }
};

} // namespace

std::unique_ptr<ITovoModule> FeatureFlagController::CreateModule() {
    return std::make_unique<TovoFlagServiceInitialization>();
}

void FeatureFlagController::FetchFeatureFlags() {
    if (!State().Settings) {
        Log::Error("FeatureFlagSettings not found in Resources.");
        return;
    }
    if (State().Settings->CacheFeatures) {
        LoadCache();
    }
    if (!State().Settings->Address.empty()) {
        State().Fetch = StartRoutine(State(), FetchAndKeep());
    }
}

Async<FeatureFlagData> FeatureFlagController::FetchFeatureFlagsAsync() {
    // A copy, so that `ApplySettings` can swap the record during the waits below without changing
    // this request.
    const TovoFlagServiceSettings settings = State().Settings ? *State().Settings : TovoFlagServiceSettings();
    Json body;
    body["attributes"] = co_await GatherAttributes();

    std::string text;
    // A failed request and an empty reply end alike: `text` is empty and the error below is
    // thrown, which `FetchAndKeep` logs.
    try {
        text = co_await platform::Service<platform::IHttp>().Send(
            {settings.Address + "/api/eval/" + settings.ClientKey, body.Dump(), settings.FetchTimeoutSeconds});
    } catch (const std::exception& error) {
        Log::Warning("[FeatureFlagController] the request failed: {}", error.what());
    }
    if (text.empty()) {
        throw std::runtime_error(fmt::format("Fetch returned empty due to network issue or timeout after {} seconds.",
                                             settings.FetchTimeoutSeconds));
    }
    co_return ReadResponse(text);
}

Async<std::optional<FeatureFlag>> FeatureFlagController::GetFeature(std::string key, bool force) {
    // With an answer at hand and no `force` there is no wait, so a cached flag may be returned
    // while the fetch still runs.
    if (force || !State().Answer) {
        co_await Until([] { return !State().Fetch.IsRunning(); });
    }
    if (!State().Answer) {
        Log::Warning("Feature Flags not yet initialized, returning default value for key: {}", key);
    } else if (const FeatureFlag* flag = State().Answer->Features.Find(key)) {
        co_return *flag;
    } else {
        Log::Warning("Feature key not found: {}", key);
    }
    // Covers both cases, no answer yet and an unknown key; the caller supplies the default.
    co_return std::nullopt;
}

Signal<const FeatureFlagData&, bool>& FeatureFlagController::OnFeatureFlagsUpdated() {
    return State().Updated;
}

bool FeatureFlagController::IsCacheReady() {
    return State().IsCacheReady;
}

bool FeatureFlagController::IsFeatureFlagsFetched() {
    return State().IsFetched;
}

} // namespace publisher
