/*
 * Counts sessions and logs events on the device. Starting stores the config and either sends the
 * first session at once or leaves that to the end of the delay. The id and the session count share
 * one saved record, while global parameters live in memory and are merged into an event as it is
 * tracked.
 */
#include "platform/local/LocalAttribution.h"

#include "platform/Identifiers.h"
#include "platform/local/EventLog.h"

namespace platform {
namespace {

const ServiceName Name("attribution");

} // namespace

std::unique_ptr<IAttribution> IAttribution::CreateDefault() {
    return std::make_unique<LocalAttribution>();
}

LocalAttribution::LocalAttribution() : LocalService(Name) {}

void LocalAttribution::Start(AttributionConfig config) {
    _config = std::move(config);
    if (!_config->DelayFirstSession) {
        SendSession();
    }
}

void LocalAttribution::EndFirstSessionDelay() {
    // The exchange clears the flag, so a second call sends nothing; before Start there is no
    // config and the call has no effect.
    if (_config && std::exchange(_config->DelayFirstSession, false)) {
        SendSession();
    }
}

Future<std::string> LocalAttribution::GetAdId() {
    return AnswerInAnyState([this] {
        // Only a failing service is refused here, by the throw in RequireWorking; an offline one
        // goes on to give the id.
        if (State() == ServiceState::Failing) {
            RequireWorking();
        }
        if (const Json given = Setting("id"); given.IsString()) {
            return given.AsString();
        }
        if (_saved.AdId.empty()) {
            _saved.AdId = RandomHex(32);
            Save(_saved);
        }
        return _saved.AdId;
    });
}

void LocalAttribution::AddGlobalCallbackParameter(std::string name, std::string value) {
    _globalParameters.Set(std::move(name), std::move(value));
}

void LocalAttribution::TrackEvent(AttributionEvent event) {
    if (event.Token.empty() || State() == ServiceState::Failing) {
        return;
    }
    for (const auto& [name, value] : _globalParameters) {
        event.CallbackParameters.TryAdd(name, value);
    }
    EventLog("attribution").Append(event.Token, ToJson(event));
}

void LocalAttribution::SendSession() {
    // Answer checks the state before the count is raised, so an offline or failing service counts
    // nothing and the failure goes to SessionFailure. That handler reads _config, which both
    // callers have made sure is set.
    Answer([this] {
        ++_saved.SessionsSent;
        Save(_saved);
    }).Then(*this, [this](const Future<>& sent) {
        if (!sent.Succeeded()) {
            Invoke(_config->SessionFailure, sent.ErrorMessage());
        }
    });
}

} // namespace platform
