#pragma once

#include "Velkit/LiveOps/BaseLiveOpsConfigs.h"
#include "Velkit/Rewards/RewardAnimationConfigs.h"

namespace velkit {

/// One kind of piggy: the free first one, or the paid one.
struct PiggyBankCustomData : BaseLiveOpsData {
    /// The piggy opens by itself at home once it can be broken.
    bool CanShowPopUp = false;
    int MaxCapacity = 1;
    int BreakPoint = 1;
    int CoinsPerLevel = 0;
    /// Without it, only a full piggy can be broken.
    bool IsBreakPointEnabled = false;
    RECORD_FIELDS(CanShowPopUp, MaxCapacity, BreakPoint, CoinsPerLevel, IsBreakPointEnabled);

    /// How full that many coins make it, from 0 to 1.
    float ShareOf(int coins) const {
        return Clamp(static_cast<float>(coins) / static_cast<float>(MaxCapacity), 0.0f, 1.0f);
    }
};

struct PiggyBankConfigs : BaseLiveOpsConfigs {
    bool CanGiveFreePiggy = false;
    PiggyBankCustomData FreePiggyConfigs;
    PiggyBankCustomData IAPPiggyConfigs;
    /// The flight of the coins out of a broken piggy.
    velkit::RewardAnimationConfigs RewardAnimationConfigs;
    RECORD_FIELDS_WITH_BASE(BaseLiveOpsConfigs, CanGiveFreePiggy, FreePiggyConfigs, IAPPiggyConfigs,
                            RewardAnimationConfigs);
};

struct PiggyBankRemoteData : BaseLiveOpsRemoteData {
    bool IsIAPBreakPointEnabled = false;
    bool IAPCanShowPopUp = false;
    int IAPMaxCapacity = 0;
    int IAPBreakPoint = 0;
    int IAPCoinPerLevel = 0;
    bool IsFreeBreakPointEnabled = false;
    bool FreeCanShowPopUp = false;
    int FreeMaxCapacity = 0;
    int FreeBreakPoint = 0;
    int FreeCoinPerLevel = 0;
    bool CanGiveFreePiggy = false;
    // The base's fields first, as in every event's defaults.
    RECORD_FIELDS(UserTag, ExperimentName, UnlockingLevel, IsIAPBreakPointEnabled, IAPCanShowPopUp, IAPMaxCapacity,
                  IAPBreakPoint, IAPCoinPerLevel, IsFreeBreakPointEnabled, FreeCanShowPopUp, FreeMaxCapacity,
                  FreeBreakPoint, FreeCoinPerLevel, CanGiveFreePiggy);

    static PiggyBankRemoteData From(const PiggyBankConfigs& configs);
    void ApplyTo(PiggyBankConfigs& configs) const;
    void Validate() const { Require(IAPMaxCapacity > 0 && FreeMaxCapacity > 0, "A piggy's capacity must be positive"); }
};

} // namespace velkit
