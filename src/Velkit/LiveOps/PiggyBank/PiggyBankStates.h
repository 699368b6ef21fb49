/*
 * Gives each stage of the piggy bank a class that reads and changes the coins through one shared
 * handler. `Initialize` sets that handler, so it must run before the other methods use it. The two
 * stages in which the piggy can be broken share a notification that lasts until it is seen, and
 * the breakable one adds a popup that opens by itself.
 */
#pragma once

#include "Velkit/LiveOps/BaseLiveOpsState.h"
#include "Velkit/LiveOps/PiggyBank/IPiggy.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// A state of the piggy bank. None has a timer: each won level runs `UpdateState`.
class PiggyBankState : public BaseLiveOpsState {
public:
    using BaseLiveOpsState::BaseLiveOpsState;

    void Initialize(IBaseLiveOps& liveOps) override;
    void EnterState() override {}
    void ExitState() override {}
    /// Whether the home button wears its exclamation mark.
    virtual bool CanShowNotification() const = 0;
    void NotificationShown() { _CanShowBreakNotificationPerSession = false; }

protected:
    bool IsAtCapacity() const { return _Handler->CurrentCoinsInPiggy() >= _Handler->CurrentPiggyData().MaxCapacity; }

    Ref<IPiggy> _Handler;
    // Kept in memory only, so a new session raises the mark again, as does entering a ready state.
    bool _CanShowBreakNotificationPerSession = true;
};

class PiggyBankUnavailableState final : public PiggyBankState {
public:
    PiggyBankUnavailableState() : PiggyBankState(LiveOpsStates::Unavailable) {}
    void UpdateState() override;
    bool CanShowNotification() const override { return false; }
};

class PiggyBankProgressState final : public PiggyBankState {
public:
    PiggyBankProgressState() : PiggyBankState(LiveOpsStates::InProgress) {}
    void UpdateState() override;
    // Lasts until the tutorial counts as shown, which entering a ready state also brings about.
    bool CanShowNotification() const override { return _Handler->CanShowTutorial(); }
};

/// What the two states in which the piggy can be broken share.
class PiggyReadyState : public PiggyBankState {
public:
    using PiggyBankState::PiggyBankState;
    void EnterState() override;
    bool CanShowNotification() const override { return _CanShowBreakNotificationPerSession; }
};

class PiggyBreakableState final : public PiggyReadyState {
public:
    PiggyBreakableState() : PiggyReadyState(LiveOpsStates::Breakable) {}
    void UpdateState() override;
    // Leaving clears the saved flag, so the popup opens once per stay here, and again for the next
    // piggy.
    void ExitState() override { _dbIsForcePopUpShown.SetValue(false); }
    bool CanShowPopup() const override;
    void PopupShown() override;

private:
    DBBool _dbIsForcePopUpShown{"PiggyBankForcePopUpShown"};
};

class PiggyFullState final : public PiggyReadyState {
public:
    PiggyFullState() : PiggyReadyState(LiveOpsStates::Full) {}
    // Nothing more fits, so the last gain is cleared and the home button has no coins to animate.
    void UpdateState() override { _Handler->ResetProgress(); }
};

} // namespace velkit
