/*
 * Copies the piggy bank's settings between the nested configs and the flat remote record. The two
 * functions mirror each other, so a new remote setting needs a line in both.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyBankConfigs.h"

namespace velkit {

PiggyBankRemoteData PiggyBankRemoteData::From(const PiggyBankConfigs& configs) {
    const PiggyBankCustomData& paid = configs.IAPPiggyConfigs;
    const PiggyBankCustomData& free = configs.FreePiggyConfigs;
    PiggyBankRemoteData data;
    data.UnlockingLevel = configs.UnlockingLevel;
    data.IsIAPBreakPointEnabled = paid.IsBreakPointEnabled;
    data.IAPCanShowPopUp = paid.CanShowPopUp;
    data.IAPMaxCapacity = paid.MaxCapacity;
    data.IAPBreakPoint = paid.BreakPoint;
    data.IAPCoinPerLevel = paid.CoinsPerLevel;
    data.IsFreeBreakPointEnabled = free.IsBreakPointEnabled;
    data.FreeCanShowPopUp = free.CanShowPopUp;
    data.FreeMaxCapacity = free.MaxCapacity;
    data.FreeBreakPoint = free.BreakPoint;
    data.FreeCoinPerLevel = free.CoinsPerLevel;
    data.CanGiveFreePiggy = configs.CanGiveFreePiggy;
    return data;
}

// Writes only what the record carries; `RewardAnimationConfigs`, for one, keeps its value.
void PiggyBankRemoteData::ApplyTo(PiggyBankConfigs& configs) const {
    configs.UnlockingLevel = UnlockingLevel;
    configs.CanGiveFreePiggy = CanGiveFreePiggy;
    // Filled by position: the empty braces are the base, then the fields in declaration order. The
    // three numbers share a type, so the compiler would not notice a swap.
    configs.IAPPiggyConfigs = {
        {}, IAPCanShowPopUp, IAPMaxCapacity, IAPBreakPoint, IAPCoinPerLevel, IsIAPBreakPointEnabled};
    configs.FreePiggyConfigs = {
        {}, FreeCanShowPopUp, FreeMaxCapacity, FreeBreakPoint, FreeCoinPerLevel, IsFreeBreakPointEnabled};
}

} // namespace velkit
