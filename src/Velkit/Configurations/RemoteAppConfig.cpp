#include "Velkit/Configurations/RemoteAppConfig.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"

namespace velkit {

const AdConfigs& RemoteAppConfig::ActiveConfig() const {
    const bool isPayer = !Systems().IAPSystem().IAPRecordList().Records.empty();
    return isPayer ? PayersAdConfigs : NonPayersAdConfigs;
}

} // namespace velkit
