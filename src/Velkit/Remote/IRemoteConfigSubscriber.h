#pragma once

#include "Velkit/Kit.h"

namespace velkit {

struct RemoteSubscription {
    std::string Topic;
    /// A JSON path inside the topic's payload; empty for the whole of it.
    std::string Path;

    bool operator==(const RemoteSubscription&) const = default;
};

/// Receives remote payloads. A feature seldom implements it: it holds a `RemoteTopic`, which does.
class IRemoteConfigSubscriber {
public:
    virtual ~IRemoteConfigSubscriber() = default;

    virtual std::vector<RemoteSubscription> Subscriptions() const = 0;
    /// An exception refuses the payload: it is logged, and the other subscribers still get theirs.
    virtual void OnConfigUpdate(const std::string& topic, const Json& payload) = 0;
};

} // namespace velkit
