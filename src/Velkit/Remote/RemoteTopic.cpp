/*
 * Hands the defaults over before subscribing, so that they are already registered should the
 * subscription deliver a payload at once.
 */
#include "Velkit/Remote/RemoteTopic.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Remote/RemoteConfigSystem.h"

namespace velkit {

void BaseRemoteTopic::RegisterDefaultsAndSubscribe(const Json& defaults) {
    RemoteConfigSystem& remote = Systems().RemoteConfigSystem();
    remote.AddDefaultValues({{Topic(), defaults.Dump()}});
    remote.Subscribe(*this);
}

} // namespace velkit
