/*
 * Moves the piggy from unavailable through filling to breakable or full. Coins go in before the
 * limits are tested, so the level that reaches a limit also changes the state.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyBankStates.h"

namespace velkit {

void PiggyBankState::Initialize(IBaseLiveOps& liveOps) {
    BaseLiveOpsState::Initialize(liveOps);
    // The event must implement `IPiggy` as well; otherwise the cast throws.
    _Handler = &dynamic_cast<IPiggy&>(liveOps);
    _CanShowBreakNotificationPerSession = true;
}

void PiggyBankUnavailableState::UpdateState() {
    if (LiveOps().IsUnlocked()) {
        // Clears old coins first, so the unlocking level's own coins are kept.
        LiveOps().Reset();
        _Handler->UpdateProgress();
        LiveOps().TransitionToNextState(LiveOpsStates::InProgress);
    }
}

void PiggyBankProgressState::UpdateState() {
    _Handler->UpdateProgress();
    const PiggyBankCustomData& piggy = _Handler->CurrentPiggyData();
    // The break point wins over capacity: with 50 and 100, a jump straight to 100 still enters
    // `Breakable`, and the next win moves on to `Full`.
    if (piggy.IsBreakPointEnabled && _Handler->CurrentCoinsInPiggy() >= piggy.BreakPoint) {
        LiveOps().TransitionToNextState(LiveOpsStates::Breakable);
    } else if (IsAtCapacity()) {
        LiveOps().TransitionToNextState(LiveOpsStates::Full);
    }
}

void PiggyReadyState::EnterState() {
    _CanShowBreakNotificationPerSession = true;
    _Handler->TutorialShown();
}

void PiggyBreakableState::UpdateState() {
    _Handler->UpdateProgress();
    if (IsAtCapacity()) {
        LiveOps().TransitionToNextState(LiveOpsStates::Full);
    }
}

bool PiggyBreakableState::CanShowPopup() const {
    return !_dbIsForcePopUpShown.GetValue() && _Handler->CurrentPiggyData().CanShowPopUp;
}

void PiggyBreakableState::PopupShown() {
    _Handler->ResetProgress();
    _dbIsForcePopUpShown.SetValue(true);
    NotificationShown();
}

} // namespace velkit
