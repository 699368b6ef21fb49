/*
 * Moves settings through three stages: a fetch copies the server's payloads into a saved cache,
 * activation copies the cache into the active values, and reads look there before the defaults. A
 * fetched value is therefore not visible until Activate. Publishing writes to the server's side
 * and makes the cache count as stale.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"

namespace platform {
namespace {

const ServiceName Name("remote-config");

/// The server's side: the file, or memory when there is no data folder.
struct Server {
    Json Read() const { return Json::Parse(Files::ReadSettings(Path).value_or(Text)); }

    void Write(const Json& payloads) {
        // Text is set before the file is tried, so that without a data folder the payloads are
        // still there for the next Read.
        Text = payloads.DumpIndented() + "\n";
        if (!Path.empty() && !Files::Write(Path, Text)) {
            throw ServiceError("Cannot write " + Path);
        }
    }

    std::string Path = DataFile("remote-config.json");
    std::string Text = "{}";
};

// Gives a future that is already resolved, for steps that need no queued request.
Future<> Done() {
    const Promise<> promise;
    promise.Resolve();
    return promise.GetFuture();
}

} // namespace

std::unique_ptr<IRemoteConfig> IRemoteConfig::CreateDefault() {
    return std::make_unique<LocalRemoteConfig>();
}

LocalRemoteConfig::LocalRemoteConfig() : LocalService(Name) {}

void LocalRemoteConfig::Publish(const std::string& topic, const std::string& text) {
    Json payloads = AppLocal<Server>().Read();
    // Text that parses is stored as that JSON value, anything else as a string: 5 becomes a
    // number, hello a string.
    payloads[topic] = Json::TryParse(text).value_or(Json(text));
    AppLocal<Server>().Write(payloads);

    // Without a fetch time the next Fetch cannot take the cache as fresh. The fetched values stay
    // until then. The cast throws if the registered service is of another class.
    auto& service = dynamic_cast<LocalRemoteConfig&>(Service<IRemoteConfig>());
    service._cache.FetchTime.reset();
    service.Save(service._cache);
}

// Only the fetch asks the server; the other steps happen on the device, in any state.

Future<> LocalRemoteConfig::SetDefaults(Values defaults) {
    _defaults = std::move(defaults);
    return Done();
}

Future<> LocalRemoteConfig::Fetch(int cacheExpirationSeconds) {
    return AnswerInAnyState([this, cacheExpirationSeconds] {
        const int64_t now = WallClock::UtcNow().EpochSeconds();
        // The cache is fresh while its age is at least 0 and below the limit. Fetched at 1000 with
        // a limit of 60, it serves at 1059 and is fetched again at 1060. A fetch time ahead of the
        // clock does not count, and a limit of 0 always fetches.
        if (_cache.FetchTime && *_cache.FetchTime <= now && *_cache.FetchTime > now - cacheExpirationSeconds) {
            return;
        }
        // Checked only after the cache, so a fetch within the limit succeeds offline too.
        RequireWorking();
        const Json payloads = AppLocal<Server>().Read();
        // Built aside and then swapped in, so topics gone from the server disappear, and a read
        // that throws leaves the old cache whole.
        Cache fresh{.FetchTime = now};
        for (const auto& [topic, payload] : payloads.AsObject()) {
            // Strings are kept without their JSON quotes; other values are kept as JSON text.
            fresh.Fetched.Set(topic, payload.IsString() ? payload.AsString() : payload.Dump());
        }
        _cache = std::move(fresh);
        Save(_cache);
    });
}

Future<> LocalRemoteConfig::Activate() {
    // This is a copy, so a later fetch leaves the active values alone. Before any fetch in this
    // run it activates what the last run saved.
    _active = _cache.Fetched;
    return Done();
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _active) {
        keys.push_back(key);
    }
    // Defaults add only the keys that are not active, so none is listed twice: active a, b and
    // defaults b, c give a, b, c.
    for (const auto& [key, text] : _defaults) {
        if (!_active.Contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string LocalRemoteConfig::GetText(const std::string& key) const {
    // An active value wins even when it is empty. A key found in neither map gives an empty
    // string.
    const std::string* text = _active.Contains(key) ? _active.Find(key) : _defaults.Find(key);
    return text ? *text : std::string();
}

} // namespace platform
