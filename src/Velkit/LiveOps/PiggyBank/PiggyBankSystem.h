#pragma once

#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/IPiggy.h"

namespace velkit {

class PiggyBankState;

/// Every won level drops coins into the piggy. Breaking it, which after the first time is a purchase, grants them all.
class PiggyBankSystem final : public BaseLiveOpsSystem, public IPiggy {
public:
    static constexpr auto Type = LiveOpsType::PiggyBank;
    /// The states of the piggy on the level-complete screen.
    static constexpr const char* LevelCompleteCoinIn = "LCPiggyCoinIn";
    static constexpr const char* LevelCompleteCoinOut = "LCPiggyCoinOut";

    PiggyBankSystem();
    void PreInitialize() override;

    bool IsFreePiggyAvailable() const { return _piggyConfigs.CanGiveFreePiggy && !_dbIsFreePiggyClaimed.GetValue(); }
    bool IsPiggyBreakable() const { return CurrentStateKey() == LiveOpsStates::Breakable; }
    bool IsFull() const { return CurrentStateKey() == LiveOpsStates::Full; }
    bool IsBreakableOrFull() const { return IsPiggyBreakable() || IsFull(); }
    /// Grants whatever it holds, and starts the next piggy.
    void BreakPiggy();

    bool CanShowNotification() const;
    void NotificationShown();
    /// The piggy was not full before the last level.
    bool CanPlayCoinAddingAnimations() const;
    const char* GetLevelCompleteAnimationStates() const;

    void UpdateProgress() override;
    void ResetProgress() override { _ProgressEarned = 0; }
    bool CanShowTutorial() const override { return !_dbIsTutorialShown.GetValue(); }
    void TutorialShown() override { _dbIsTutorialShown.SetValue(true); }
    int CurrentCoinsInPiggy() const override { return std::max(_dbCurrentCoinsInPiggy.GetValue(), 0); }
    const PiggyBankCustomData& CurrentPiggyData() const override;
    const velkit::PiggyBankConfigs& PiggyBankConfigs() const override { return _piggyConfigs; }

    void UpdateProgressAtRisk(int /*progressAtRisk*/) override { ResetProgress(); }
    void UpdateEventProgress(int /*progress*/) override { _CurrentState->UpdateState(); }
    void Reset() override { _dbCurrentCoinsInPiggy.SetValue(0); }
    const PiggyBankCustomData& GetLiveOpsData() override { return CurrentPiggyData(); }
    bool CanPlayMainMenuPointsAnimation() const override { return _ProgressEarned > 0; }
    std::vector<Views> GetPendingPopupView(LoadHomeContextType context) override;
    void ShowPopup(Views view) override;

    // It is never joined or lost, and owes nothing until it is broken.
    void UpdateEventProgress() override {}
    void EventJoined() override {}
    void ResetEvent() override {}
    void RewardClaimed() override {}
    void ShowRestartPopup(Action /*callback*/) override {}
    std::vector<GameReward> GetRewards() override { return {}; }
    bool CanShowProgressOnLevelComplete() const override { return false; }

private:
    void InitializeVariables() override { ResetProgress(); }
    PiggyBankState& State() const;

    velkit::PiggyBankConfigs& _piggyConfigs;
    DBInt _dbCurrentCoinsInPiggy{"PiggyBankCoins"};
    DBBool _dbIsFreePiggyClaimed{"PiggyBankFreeClaimed"};
    DBBool _dbIsTutorialShown{"PiggyBankTutorialShown"};
    RemoteTopic<PiggyBankRemoteData> _remoteData{RemoteTopicKey()};
};

} // namespace velkit
