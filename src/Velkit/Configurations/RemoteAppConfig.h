#pragma once

#include "Velkit/Ads/AdConfigs.h"
#include "Velkit/Kit.h"

namespace velkit {

/// The ad rules for players who have paid and for those who have not.
struct RemoteAppConfig {
    AdConfigs NonPayersAdConfigs;
    AdConfigs PayersAdConfigs;
    int MaxRevivesThroughAdOnFail = 1;

    /// Chosen on every read, so a first purchase switches the rules at once.
    const AdConfigs& ActiveConfig() const;

    RECORD_FIELDS(NonPayersAdConfigs, PayersAdConfigs, MaxRevivesThroughAdOnFail);
};

} // namespace velkit
