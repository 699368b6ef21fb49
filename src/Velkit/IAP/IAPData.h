#pragma once

#include "Velkit/IAP/IAPProduct.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Rewards/GameReward.h"

namespace velkit {

/// `RV` is paid for by watching a rewarded ad.
NAMED_ENUM(BuyingType, Free, RV, Inapp);

/// One entry of the catalogue.
struct IAPData {
    /// What offers call it by, and the ad placement of an `RV` entry.
    std::string Name;
    /// What the player reads.
    TextData Title;
    velkit::BuyingType BuyingType = velkit::BuyingType::Inapp;
    /// In US dollars, for analytics. The price shown is the store's.
    float Price = 0;
    velkit::IAPProduct IAPProduct;
    /// Empty for the battle pass and the piggy bank, which their events deliver.
    std::vector<GameReward> Rewards;

    bool IsInapp() const { return BuyingType == velkit::BuyingType::Inapp; }
    const std::string& ProductId() const { return IAPProduct.ProductId(); }

    RECORD_FIELDS(Name, Title, BuyingType, Price, IAPProduct, Rewards);
};

} // namespace velkit
