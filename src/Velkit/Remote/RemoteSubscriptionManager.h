#pragma once

#include "Velkit/Remote/IRemoteConfigSubscriber.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// Hands each topic's payload to its subscribers, and replays the latest to those who come late.
class RemoteSubscriptionManager final : public StateSubscription<IRemoteConfigSubscriber> {
public:
    void Subscribe(Ref<IRemoteConfigSubscriber> subscriber) override;
    void UnSubscribe(Ref<IRemoteConfigSubscriber> subscriber) override;

    /// `config` is an object from topic to payload.
    void DispatchUpdate(Json config);
    /// Tells analytics which A/B bucket the payload puts the player in, if any.
    static void TriggerQelABCohort(const Json& payload);

private:
    struct Entry {
        Ref<IRemoteConfigSubscriber> Subscriber;
        std::string Path;

        bool operator==(const Entry&) const = default;
    };

    /// The payload, when there was one and the subscriber accepted it.
    std::optional<Json> Deliver(const std::string& topic, const Entry& entry) const;

    OrderedMap<std::string, std::vector<Entry>> _subscriptionsByTopic;
    Json _latestConfig;
};

} // namespace velkit
