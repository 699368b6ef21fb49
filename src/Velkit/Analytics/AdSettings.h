#pragma once

#include "Velkit/Kit.h"
#include "platform/ISocialNetwork.h"

/// Tells the social network's ads SDK how the player's data may be processed.
namespace velkit::AdSettings {

/// With no country and state, the SDK works out where the player is.
inline void SetDataProcessingOptions(std::vector<std::string> options, int country = 0, int state = 0) {
    platform::Service<platform::ISocialNetwork>().SetDataProcessing({std::move(options), country, state});
}

} // namespace velkit::AdSettings
