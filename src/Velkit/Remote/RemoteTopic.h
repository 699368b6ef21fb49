#pragma once

#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/IRemoteConfigSubscriber.h"

namespace velkit {

/// The part of `RemoteTopic` that does not depend on the record.
class BaseRemoteTopic : public Object, public IRemoteConfigSubscriber {
public:
    explicit BaseRemoteTopic(std::string topic, std::string path = {})
        : _subscription{std::move(topic), std::move(path)} {}

    const std::string& Topic() const { return _subscription.Topic; }
    std::vector<RemoteSubscription> Subscriptions() const override { return {_subscription}; }
    /// The payload last accepted, for a feature that logs it.
    const Json& Payload() const { return _payload; }

protected:
    void RegisterDefaultsAndSubscribe(const Json& defaults);

    Json _payload;

private:
    RemoteSubscription _subscription;
};

/// A feature's remote record, kept up to date from its topic:
///
///     RemoteTopic<ComboRemoteData> _remoteData{"Combo_System"};
///     _remoteData.Register(defaults, [this](const ComboRemoteData& data) { _unlockingLevel = data.Level; });
///
/// A payload is merged over a copy. If it is malformed, or the record's `Validate` or the feature's `check` throws,
/// it is logged and the previous values stay.
template <class T> class RemoteTopic final : public BaseRemoteTopic {
public:
    using Callback = std::function<void(const T&)>;
    using BaseRemoteTopic::BaseRemoteTopic;

    /// For `PreInitialize`. `onUpdate` runs after each accepted payload, which on a reload is at once.
    /// `check` is for limits that the record cannot know by itself.
    void Register(T defaults, Callback onUpdate = {}, Callback check = {}) {
        _data = std::move(defaults);
        _onUpdate = std::move(onUpdate);
        _check = std::move(check);
        RegisterDefaultsAndSubscribe(ToJson(_data));
    }

    /// For a record whose fields each stand for a setting kept elsewhere: `pairFields(record, visit)` calls
    /// `visit(field, setting)` for each pair. The defaults are the settings as they are now, and each accepted payload
    /// is copied to them before `onUpdate` runs.
    template <class PairFields> void RegisterMirror(PairFields pairFields, Callback onUpdate = {}) {
        T defaults;
        pairFields(defaults, [](auto& field, const auto& setting) { field = setting; });
        Register(std::move(defaults), [pairFields, onUpdate = std::move(onUpdate)](const T& data) {
            pairFields(data, [](const auto& field, auto& setting) { setting = field; });
            Invoke(onUpdate, data);
        });
    }

    void OnConfigUpdate(const std::string& topic, const Json& payload) override {
        T merged = _data;
        Populate(merged, payload);
        merged.Validate();
        Invoke(_check, merged);

        _data = std::move(merged);
        _payload = payload;
        Guarded([this] { Invoke(_onUpdate, _data); });
    }

    T& operator*() { return _data; }
    const T& operator*() const { return _data; }
    T* operator->() { return &_data; }
    const T* operator->() const { return &_data; }

private:
    T _data{};
    Callback _onUpdate;
    Callback _check;
};

} // namespace velkit
