/*
 * Supplies subscribers from the set kept by an earlier run and from a fresh fetch, storing the
 * latter when it differs. Initialize applies the stored set without waiting, and FetchPass may
 * dispatch again later. Both go through ApplyConfig, which does nothing until Initialize has run,
 * so an early fetch is kept for it.
 */
#include "Velkit/Remote/RemoteConfigSystem.h"

#include "Velkit/Sdk/CloudInit.h"
#include "platform/IRemoteConfig.h"

namespace velkit {
namespace {

constexpr int CacheExpirationSeconds = 300;

Json BuildPayloadSet(const platform::IRemoteConfig& service) {
    Json set = Json::Members{};
    for (const std::string& key : service.Keys()) {
        const std::string text = service.GetText(key);
        // Text that does not parse is kept as a JSON string: {"a":1} becomes an object, while
        // hello stays text.
        set[key] = Json::TryParse(text).value_or(Json(text));
    }
    return set;
}

} // namespace

void RemoteConfigSystem::Initialize() {
    _isConfigsInitialized = true;
    LoadStoredConfig();
    ApplyConfig();
}

void RemoteConfigSystem::AddDefaultValues(const TopicTexts& defaults) {
    for (const auto& [topic, text] : defaults) {
        _defaultValues.TryAdd(topic, text);
    }
}

RoutineHandle RemoteConfigSystem::FetchCloudRemoteConfigs() {
    return StartRoutine(*this, FetchPass());
}

void RemoteConfigSystem::CheckForCloudInitialize() {
    CloudInit::InitializationTask().Then(*this, [this](const Future<bool>& start) {
        if (start.Succeeded()) {
            FetchCloudRemoteConfigs();
        }
    });
}

Routine RemoteConfigSystem::FetchPass() {
    const std::optional<Json> fetched = co_await FetchPayloadSet();
    // Needed before the comparison below: if Initialize has not run yet, _lastConfig is still
    // empty and an unchanged set would count as new.
    LoadStoredConfig();
    if (!fetched) {
        ApplyConfig();
    } else if (fetched != _lastConfig) {
        _lastConfig = fetched;
        _dbRemoteConfig.SetValue(fetched->Dump());
        // Set before dispatching, so it already holds while subscribers get the new payloads.
        _isCloudDataFetched = true;
        ApplyConfig();
    }
    _isConfigPassDone = true;
}

Async<std::optional<Json>> RemoteConfigSystem::FetchPayloadSet() {
    auto& service = platform::Service<platform::IRemoteConfig>();
    try {
        co_await service.SetDefaults(_defaultValues);
        co_await service.Fetch(CacheExpirationSeconds);
        // The payloads are read only after activation, which puts the fetched values in force.
        co_await service.Activate();
        co_return BuildPayloadSet(service);
    } catch (const std::exception& error) {
        Log::Warning("Remote configuration was not fetched: {}", error.what());
        co_return std::nullopt;
    }
}

void RemoteConfigSystem::LoadStoredConfig() {
    const std::string& stored = _dbRemoteConfig.GetValue();
    // A set already in memory wins over the stored text. Stored text that cannot be read leaves
    // _lastConfig empty, so the next fetched set is taken as new.
    if (_lastConfig || stored.empty()) {
        return;
    }
    Json::Members set;
    if (TryPopulate(set, stored, "The stored remote configuration")) {
        _lastConfig = Json(std::move(set));
    }
}

void RemoteConfigSystem::ApplyConfig() {
    if (_isConfigsInitialized && _lastConfig) {
        _manager.DispatchUpdate(*_lastConfig);
    }
}

} // namespace velkit
