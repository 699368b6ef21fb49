#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Booster/BoosterViewConfig.h"
#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Remote/BaseRemoteData.h"

namespace velkit {

/// When a booster unlocks and how it is sold: the settings that can be changed remotely.
struct BoosterTerms {
    /// Coins for one, and for the pack.
    int CostPerBooster = 0;
    int Cost = 0;
    /// The level from which the booster unlocks, counted from 1 as the map numbers them.
    int UnlockingLevel = 0;
    /// How many the pack holds, and how many an ad earns.
    int AmountOnCoins = 1;
    int AmountOnRv = 1;
    /// With none in stock, a tap buys one without asking if the coins are there.
    bool CanForcePurchaseFromCoins = true;
    /// When false, a tap with none in stock always tries to buy one.
    bool CanShowPurchasePopup = true;
    bool CanPurchaseFromCoins = true;
    bool CanPurchaseFromRv = true;
    bool IsInfinite = false;

    RECORD_FIELDS(CostPerBooster, Cost, UnlockingLevel, AmountOnCoins, AmountOnRv, CanForcePurchaseFromCoins,
                  CanShowPurchasePopup, CanPurchaseFromCoins, CanPurchaseFromRv, IsInfinite);
};

/// One booster's entry in assets/config/BoostersSystem.json.
struct BoosterSettings : BoosterTerms {
    CurrencySink CurrencySinkType = CurrencySink::Freeze;
    bool OpenBoosterExecutionView = false;
    /// The execution view has a close button.
    bool CanCloseApplicationView = false;
    /// The bar hides while it is in use.
    bool DisablesOtherBoosters = false;
    float CtaProb = 1;
    /// For the time freeze, its seconds.
    float Impact = 0;
    BoosterViewConfig ViewConfig;

    RECORD_FIELDS_WITH_BASE(BoosterTerms, CurrencySinkType, OpenBoosterExecutionView, CanCloseApplicationView,
                            DisablesOtherBoosters, CtaProb, Impact, ViewConfig);
};

struct BoosterData : BoosterTerms {
    /// The name of a `BoosterType`.
    std::string BoosterType;

    RECORD_FIELDS_WITH_BASE(BoosterTerms, BoosterType);
};

/// The record of the topic "Boosters_Configs".
struct BoostersRemoteData : BaseRemoteData {
    std::vector<velkit::BoosterData> BoosterData;

    /// A pack or an ad that paid nothing or took boosters away, or a price that paid coins, would be no sale.
    void Validate() const {
        for (const velkit::BoosterData& booster : BoosterData) {
            Require(booster.AmountOnCoins > 0 && booster.AmountOnRv > 0, "a booster's amount is not positive");
            Require(booster.Cost >= 0 && booster.CostPerBooster >= 0, "a booster's price is negative");
        }
    }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, BoosterData);
};

} // namespace velkit
