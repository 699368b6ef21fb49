#pragma once

#include "Velkit/Remote/BaseRemoteData.h"

namespace velkit {

/// How one pre-level power-up can be bought.
struct PowerupTypesData {
    bool CanPurchaseFromRv = false;
    bool CanPurchaseFromCoins = false;
    bool CanShowPurchasePopup = false;
    int AmountOnCoins = 0;
    int AmountOnRv = 0;
    int Cost = 0;
    /// The name of a `PowerupTypes` value.
    std::string PowerupTypes;
    RECORD_FIELDS(CanPurchaseFromRv, CanPurchaseFromCoins, CanShowPurchasePopup, AmountOnCoins, AmountOnRv, Cost,
                  PowerupTypes);
};

/// The record of the topic "PrelevelPowerup_Configs".
struct PrelevelPowerupsRemoteData : BaseRemoteData {
    std::vector<velkit::PowerupTypesData> PowerupTypesData;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, PowerupTypesData);
};

} // namespace velkit
