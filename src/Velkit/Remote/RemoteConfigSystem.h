#pragma once

#include "Velkit/Remote/RemoteSubscriptionManager.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Fetches the remote payloads, keeps the last set across runs, and applies it at every start and reload.
class RemoteConfigSystem final : public Object {
public:
    using TopicTexts = OrderedMap<std::string, std::string>;

    /// Applies the stored set. Until this is called, a fetched set is only stored.
    void Initialize();

    void Subscribe(Ref<IRemoteConfigSubscriber> subscriber) { _manager.Subscribe(subscriber); }
    void Unsubscribe(Ref<IRemoteConfigSubscriber> subscriber) { _manager.UnSubscribe(subscriber); }
    /// A topic that already has a default keeps it.
    void AddDefaultValues(const TopicTexts& defaults);
    const TopicTexts& DefaultValues() const { return _defaultValues; }

    /// Starts one fetch pass, which runs as long as the handle does: when it stops, what was fetched is applied.
    RoutineHandle FetchCloudRemoteConfigs();
    /// Starts one as soon as the cloud app is ready.
    void CheckForCloudInitialize();

    /// A pass has finished, however it went.
    bool IsConfigPassDone() const { return _isConfigPassDone; }
    /// A pass brought a set that differs from the stored one.
    bool IsCloudDataFetched() const { return _isCloudDataFetched; }

private:
    Routine FetchPass();
    /// Nothing when the service could not be reached.
    Async<std::optional<Json>> FetchPayloadSet();
    void LoadStoredConfig();
    void ApplyConfig();

    DBString _dbRemoteConfig{"RemoteConfig"};
    RemoteSubscriptionManager _manager;
    std::optional<Json> _lastConfig;
    TopicTexts _defaultValues;
    bool _isCloudDataFetched = false;
    bool _isConfigsInitialized = false;
    bool _isConfigPassDone = false;
};

} // namespace velkit
