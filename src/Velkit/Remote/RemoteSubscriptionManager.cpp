/*
 * Keeps a list of subscriber and path pairs for each topic, together with the last whole config,
 * and hands each subscriber the part of the config that its path selects. Subscribing delivers
 * from the stored config at once, while a dispatch replaces that config and then walks the topics.
 * Both go through Deliver, which catches a subscriber's exception so that the others still get
 * their turn. Only a dispatch passes accepted payloads on to the A/B logging.
 */
#include "Velkit/Remote/RemoteSubscriptionManager.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Remote/BaseRemoteData.h"

namespace velkit {

void RemoteSubscriptionManager::Subscribe(Ref<IRemoteConfigSubscriber> subscriber) {
    const std::vector<RemoteSubscription> subscriptions = subscriber->Subscriptions();
    for (const auto& [topic, path] : subscriptions) {
        std::vector<Entry>& entries = _subscriptionsByTopic[topic];
        const Entry entry{subscriber, path};
        if (std::ranges::find(entries, entry) == entries.end()) {
            entries.push_back(entry);
        }
    }
    // A second loop, so that the subscriber is listed under all its topics before its first
    // callback runs. Subscribing again adds no entry but does deliver again.
    for (const auto& [topic, path] : subscriptions) {
        Deliver(topic, {subscriber, path});
    }
}

void RemoteSubscriptionManager::UnSubscribe(Ref<IRemoteConfigSubscriber> subscriber) {
    for (const auto& [topic, path] : subscriber->Subscriptions()) {
        std::vector<Entry>& entries = _subscriptionsByTopic[topic];
        std::erase_if(entries, [&](const Entry& entry) { return entry.Subscriber == subscriber; });
        // The lookup above makes an empty list for an unknown topic, so this also clears away what
        // it just made.
        if (entries.empty()) {
            _subscriptionsByTopic.Remove(topic);
        }
    }
}

void RemoteSubscriptionManager::DispatchUpdate(Json config) {
    _latestConfig = std::move(config);
    // A copy, since a subscriber may subscribe others.
    for (const auto& [topic, entries] : OrderedMap(_subscriptionsByTopic)) {
        for (const Entry& entry : entries) {
            if (const std::optional<Json> payload = Deliver(topic, entry)) {
                TriggerQelABCohort(*payload);
            }
        }
    }
}

std::optional<Json> RemoteSubscriptionManager::Deliver(const std::string& topic, const Entry& entry) const {
    const Json* whole = _latestConfig.Find(topic);
    if (!whole || !entry.Subscriber) {
        return std::nullopt;
    }
    try {
        const Json* selected = whole->Select(entry.Path);
        if (!selected) {
            return std::nullopt;
        }
        // A copy, since a callback that dispatches a new config would replace the document
        // `selected` points into.
        const Json payload = *selected;
        entry.Subscriber->OnConfigUpdate(topic, payload);
        return payload;
    } catch (const std::exception& error) {
        Log::Error("The remote payload of {} was ignored: {}", topic, error.what());
        return std::nullopt;
    }
}

void RemoteSubscriptionManager::TriggerQelABCohort(const Json& payload) {
    BaseRemoteData data;
    if (!payload.IsObject() || !TryPopulate(data, payload.Dump(), "A payload's A/B tag")) {
        return;
    }
    if (data.UserTag.empty() || data.UserTag == BaseRemoteData::NoTag) {
        return;
    }
    // With the tag "B" and no experiment name, "B" is passed for both arguments.
    const bool namesExperiment = !data.ExperimentName.empty() && data.ExperimentName != BaseRemoteData::NoExperiment;
    Systems().AnalyticsSystem().LogABBucket(namesExperiment ? data.ExperimentName : data.UserTag, data.UserTag);
}

} // namespace velkit
