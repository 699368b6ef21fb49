#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

void BaseRemoteTopic::RegisterDefaultsAndSubscribe(const Json& defaults) {
    // TODO(RemoteConfigSystem): register the defaults and subscribe.
}

} // namespace velkit
