/*
 * Keeps the piggy's coins and leaves it to the current state to decide when they can be taken. A
 * won level goes to that state, which calls back into `UpdateProgress` to save the new total and
 * remember the gain for the animations. Limits are read through `CurrentPiggyData` each time, so
 * claiming the free piggy switches to the paid one at once.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankStates.h"
#include "Velkit/LiveOps/PiggyBank/PiggyButton.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/UI/UISystem.h"

namespace velkit {

PiggyBankSystem::PiggyBankSystem()
    : BaseLiveOpsSystem(Type), _piggyConfigs(SetConfigs(LoadConfig<velkit::PiggyBankConfigs>("PiggyBank"))) {
    // Stops a capacity of zero here, before `ShareOf` divides by it.
    PiggyBankRemoteData::From(_piggyConfigs).Validate();
    _LiveOpsTextsData.InfoProgressTextData = LocalizedTextKeys::Common_BeatLevelInfoStep;
    _piggyConfigs.LiveOpsMainMenuButton = PiggyButton::TemplateFor(*this);
    AddState<PiggyBankUnavailableState>();
    AddState<PiggyBankProgressState>();
    AddState<PiggyBreakableState>();
    AddState<PiggyFullState>();
}

void PiggyBankSystem::PreInitialize() {
    _remoteData.Register(PiggyBankRemoteData::From(_piggyConfigs), [this](const PiggyBankRemoteData& data) {
        // Changes the configs in place, so references to them stay valid.
        data.ApplyTo(_piggyConfigs);
        OnConfigApplied(_remoteData.Payload());
    });
}

PiggyBankState& PiggyBankSystem::State() const {
    // Holds because the constructor adds only states derived from `PiggyBankState`.
    return static_cast<PiggyBankState&>(*_CurrentState);
}

const PiggyBankCustomData& PiggyBankSystem::CurrentPiggyData() const {
    return IsFreePiggyAvailable() ? _piggyConfigs.FreePiggyConfigs : _piggyConfigs.IAPPiggyConfigs;
}

void PiggyBankSystem::UpdateProgress() {
    const PiggyBankCustomData& piggy = CurrentPiggyData();
    const int before = CurrentCoinsInPiggy();
    // Summed in 64 bits so that it cannot overflow before the clamp. With 95 coins, 10 per level
    // and room for 100, the total becomes 100 and the gain 5.
    const std::int64_t sum = std::int64_t{before} + piggy.CoinsPerLevel;
    const auto coins = static_cast<int>(std::clamp<std::int64_t>(sum, 0, piggy.MaxCapacity));
    _ProgressEarned = coins - before;
    _dbCurrentCoinsInPiggy.SetValue(coins);
}

void PiggyBankSystem::BreakPiggy() {
    // Read before `Reset` empties the piggy.
    const GameReward coins(RewardType::Coin, static_cast<float>(CurrentCoinsInPiggy()), GameItemSource::Piggy);
    Systems().RewardSystem().GiveReward(coins, RewardSourceType::piggy_bank);
    Reset();
    ResetProgress();
    if (IsFreePiggyAvailable()) {
        // Set before the transition, so the next piggy already fills by the paid limits.
        _dbIsFreePiggyClaimed.SetValue(true);
    }
    TransitionToState(LiveOpsStates::InProgress);
    ShowButton();
}

bool PiggyBankSystem::CanShowNotification() const {
    return State().CanShowNotification();
}

void PiggyBankSystem::NotificationShown() {
    State().NotificationShown();
}

bool PiggyBankSystem::CanPlayCoinAddingAnimations() const {
    // Takes the last gain off again: 100 coins after a gain of 5 gives 95, below 100, so coins
    // drop in. A further win gains 0, and 100 is not below 100.
    return CurrentCoinsInPiggy() - _ProgressEarned < CurrentPiggyData().MaxCapacity;
}

const char* PiggyBankSystem::GetLevelCompleteAnimationStates() const {
    return CanPlayCoinAddingAnimations() ? LevelCompleteCoinIn : LevelCompleteCoinOut;
}

std::vector<Views> PiggyBankSystem::GetPendingPopupView(LoadHomeContextType /*context*/) {
    if (IsUnlocked() && State().CanShowPopup()) {
        return {Views::PiggyView};
    }
    return {};
}

void PiggyBankSystem::ShowPopup(Views view) {
    Systems().UISystem().ShowView({view});
    // Runs before `ShowButton`, so the button is shown with its mark already cleared.
    State().PopupShown();
    ShowButton();
}

} // namespace velkit
