/*
 * Picks the ad rules by asking the purchase system on each call whether the player pays.
 */
#include "Velkit/Configurations/RemoteAppConfig.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"

namespace velkit {

const AdConfigs& RemoteAppConfig::ActiveConfig() const {
    return Systems().IAPSystem().IsPayer() ? PayersAdConfigs : NonPayersAdConfigs;
}

} // namespace velkit
