/*
 * Keeps the state and settings of the local services in one file, loaded on first use and shared
 * through AppLocal. Each ServiceName registers itself, and Set accepts only registered names or
 * "all". Reads of the state and the slow time try the service's own entry, then "all", then a
 * default; Get looks at the own entry alone. Each change goes through Set, which writes the whole
 * file back.
 */
#include "platform/local/ServiceSettings.h"

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view AllServices = "all";
constexpr std::string_view StateKey = "state";
constexpr float DefaultSlowSeconds = 3;

std::vector<std::string_view>& KnownNames() {
    // A local static, because the ServiceName constants of several source files register during
    // static initialisation, whose order across files is not fixed. The views must outlive the
    // list, as string literals do.
    static std::vector<std::string_view> names;
    return names;
}

struct SettingsFile {
    SettingsFile() {
        std::optional<std::string> text;
        try {
            text = Files::ReadSettings(Path);
        } catch (const Files::TooLongError& error) {
            Log::Error("{}", error.what());
            // Returning here leaves the file as it is and the entries empty, so services start out
            // as Online.
            return;
        }
        if (!text) {
            Entries[std::string(AllServices)] = "online";
            Save();
        } else if (TryPopulate(Entries, *text, Path)) {
            ReportUnknownStates();
        }
    }

    void Save() const {
        if (!Path.empty() && !Files::Write(Path, Json(Entries).DumpIndented() + "\n")) {
            Log::Error("Cannot write {}", Path);
        }
    }

    /// A bare text stands for an entry with only a state.
    const Json* Find(std::string_view service, std::string_view setting) const {
        const Json* entry = Entries.Find(service);
        // With "documents": "slow", asking for "state" finds the text, and any other setting finds
        // nothing.
        if (entry && !entry->IsObject()) {
            return setting == StateKey ? entry : nullptr;
        }
        return entry ? entry->Find(setting) : nullptr;
    }

    const Json* FindOrShared(std::string_view service, std::string_view setting) const {
        const Json* own = Find(service, setting);
        return own ? own : Find(AllServices, setting);
    }

    void ReportUnknownStates() const {
        for (const auto& [service, entry] : Entries) {
            if (const Json* state = Find(service, StateKey)) {
                ServiceState parsed{};
                // The parsed value is dropped; the call serves only to check the text while the
                // file is loaded.
                TryPopulate(parsed, state->Dump(), fmt::format("The state of the service {}", service));
            }
        }
    }

    std::string Path = DataFile("services.json");
    Json::Members Entries;
};

std::optional<ServiceState> ParseState(std::string_view text) {
    for (const ServiceState state : EnumValues<ServiceState>()) {
        if (EqualsIgnoringCase(NameOf(state), text)) {
            return state;
        }
    }
    return std::nullopt;
}

} // namespace

ServiceName::ServiceName(std::string_view name) : Text(name) {
    KnownNames().push_back(name);
}

std::vector<std::string_view> ServiceName::All() {
    std::vector<std::string_view> names = KnownNames();
    std::ranges::sort(names);
    return names;
}

ServiceState ServiceSettings::StateOf(std::string_view service) {
    const Json* state = AppLocal<SettingsFile>().FindOrShared(service, StateKey);
    // A state that is not text or names no ServiceState reads as Online. An own entry like that
    // still hides the state of "all".
    return ParseState(state && state->IsString() ? state->AsString() : "").value_or(ServiceState::Online);
}

void ServiceSettings::SetState(std::string_view service, ServiceState state) {
    if (service == AllServices) {
        // Own states would hide the shared one, so they are removed first, while other settings
        // stay. Setting "all" to offline turns "documents": "slow" into an empty object, and
        // "functions" keeps its "allowList" but loses its "state".
        for (auto& [name, entry] : AppLocal<SettingsFile>().Entries) {
            if (!entry.IsObject()) {
                entry = Json::Members{};
            }
            entry.AsObject().Remove(StateKey);
        }
    }
    Set(service, StateKey, ToLower(NameOf(state)));
}

void ServiceSettings::SetState(std::string_view service, std::string_view state) {
    const std::optional<ServiceState> parsed = ParseState(state);
    if (!parsed) {
        throw ArgumentError(fmt::format("a service is online, slow, offline or failing, not {}", state));
    }
    SetState(service, *parsed);
}

Json ServiceSettings::Get(std::string_view service, std::string_view setting) {
    const Json* value = AppLocal<SettingsFile>().Find(service, setting);
    return value ? *value : Json();
}

void ServiceSettings::Set(std::string_view service, std::string_view setting, Json value) {
    // All returns the names sorted, which the binary search relies on. The check comes before the
    // entry is touched, so an unknown name adds nothing to the file.
    const std::vector<std::string_view> names = ServiceName::All();
    if (service != AllServices && !std::ranges::binary_search(names, service)) {
        throw ArgumentError(fmt::format("no service is called {}; there are {}", service, fmt::join(names, ", ")));
    }
    SettingsFile& file = AppLocal<SettingsFile>();
    Json& entry = file.Entries[std::string(service)];
    // A bare text is its state, so it is moved into an object before another setting joins it:
    // "slow" becomes {"state": "slow"}.
    if (entry.IsString()) {
        entry = Json::Members{{std::string(StateKey), entry}};
    } else if (!entry.IsObject()) {
        entry = Json::Members{};
    }
    entry[setting] = std::move(value);
    file.Save();
}

float ServiceSettings::SlowSeconds(std::string_view service) {
    const Json* seconds = AppLocal<SettingsFile>().FindOrShared(service, "slowSeconds");
    // Limited to between 0 and 3600 seconds: -5 gives 0 and 9000 gives 3600. A value that is not a
    // number gives the default.
    return seconds && seconds->IsNumber() ? static_cast<float>(std::clamp(seconds->AsDouble(), 0.0, 3600.0))
                                          : DefaultSlowSeconds;
}

} // namespace platform
