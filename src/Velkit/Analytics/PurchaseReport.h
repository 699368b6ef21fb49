#pragma once

#include "Velkit/Rewards/GameReward.h"

namespace velkit {

/// What analytics is told of a purchase.
struct PurchaseReport {
    std::string SkuId;
    std::string TransactionId;
    /// What the store charged, in the player's currency.
    double LocalizedPrice = 0;
    std::string CurrencyCode;

    /// The catalogue's side of it.
    struct Listing {
        std::string Name;
        float PriceInDollars = 0;
        std::vector<GameReward> Rewards;
    };
    /// Missing when no purchase was in process.
    std::optional<Listing> InProcess;
};

} // namespace velkit
