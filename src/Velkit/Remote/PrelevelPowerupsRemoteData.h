#pragma once

#include "Velkit/Remote/BaseRemoteData.h"

#include <optional>

namespace velkit {

/// How one pre-level power-up can be bought. A field that an entry leaves out keeps the power-up's value.
struct PowerupTypesData {
    std::optional<bool> CanPurchaseFromRv;
    std::optional<bool> CanPurchaseFromCoins;
    std::optional<bool> CanShowPurchasePopup;
    std::optional<int> AmountOnCoins;
    std::optional<int> AmountOnRv;
    std::optional<int> Cost;
    /// The name of a `PowerupTypes` value.
    std::string PowerupTypes;
    RECORD_FIELDS(CanPurchaseFromRv, CanPurchaseFromCoins, CanShowPurchasePopup, AmountOnCoins, AmountOnRv, Cost,
                  PowerupTypes);
};

/// The record of the topic "PrelevelPowerup_Configs".
struct PrelevelPowerupsRemoteData : BaseRemoteData {
    std::vector<velkit::PowerupTypesData> PowerupTypesData;

    /// A purchase that paid nothing, or a price that paid coins, would be no sale.
    void Validate() const {
        for (const velkit::PowerupTypesData& powerup : PowerupTypesData) {
            Require(powerup.AmountOnCoins.value_or(1) > 0 && powerup.AmountOnRv.value_or(1) > 0,
                    "a power-up's amount is not positive");
            Require(powerup.Cost.value_or(0) >= 0, "a power-up's price is negative");
        }
    }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, PowerupTypesData);
};

} // namespace velkit
