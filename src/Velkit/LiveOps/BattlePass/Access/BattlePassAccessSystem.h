#pragma once

#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessStates.h"
#include "Velkit/LiveOps/BattlePass/BattlePassConfigs.h"
#include "Velkit/StateMachine/StateManager.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

class IBaseLiveOpsButtonListener;

/// Which of a tier's rewards are claimed.
struct TierState {
    bool FreeRewardClaimState = false;
    bool PremiumRewardClaimState = false;

    RECORD_FIELDS(FreeRewardClaimState, PremiumRewardClaimState);
};

/// What the player owns this season: the points, the claims, the bonus bank and the premium pass.
/// Whatever is named "previous" is as the player last saw it on the pass's screen.
class BattlePassAccessSystem : public StateManager<LiveOpsAccessState, BaseBattlePassAccessState> {
public:
    BattlePassAccessSystem();

    using StateManager::Initialize;
    void Initialize(const BattlePassConfigs& battlePassConfigs, int seasonalTierIndex, bool isPassPurchased);
    void SetButtonListener(Ref<IBaseLiveOpsButtonListener> listener) { _buttonListener = listener; }
    void SetupSeasonalTiers(int season);
    /// Begins a season, on the table that was set up last.
    void Reset();

    // The table.
    /// The index of the last tier.
    int NumberOfTiers() const { return _table->NumberOfTiers(); }
    const std::vector<TierData>& CurrentSeasonTiersData() const { return _table->TiersData; }

    // The premium pass.
    bool IsPremium() const { return _CurrentState->State() == LiveOpsAccessState::Premium; }
    bool IsPassPurchased() const { return IsPremium(); }
    void BattlePassPurchased();

    // Points.
    void UpdateProgress(int matches);
    bool IsNewProgressMade() const;
    /// Records the points as seen.
    void SetBattlePassPreviousProgress() { _dbBattlePassPreviousProgress.SetValue(Points()); }
    /// No more than the last tier's target.
    int CurrentProgress() const { return std::min(Points(), LastTarget()); }
    int PreviousProgress() const { return std::min(PreviousPoints(), LastTarget()); }
    /// The tier being worked on; the last, once all are reached.
    int CurrentTier() const { return TierInProgress(Points()); }
    int PreviousTier() const { return TierInProgress(PreviousPoints()); }
    int CurrentTierProgress() const { return ProgressInTier(Points()); }
    int CurrentTierTarget() const { return SpanOf(CurrentTier()); }
    int PreviousTierProgress() const { return ProgressInTier(PreviousPoints()); }
    int PreviousTierTarget() const { return SpanOf(PreviousTier()); }

    // Claims.
    const std::vector<TierState>& TiersStates() const { return _tiersState; }
    const TierState& GetTierState(int index) const { return _tiersState.at(index); }
    bool TryClaimReward(int id, const GameReward& reward, RewardAccessType rewardAccessType);
    /// The free reward of tier 0 never counts.
    bool IsTierUnclaimed(int tier, bool canIncludeSpecialReward) const;
    bool HasUnclaimedRewards(bool includeSpecialReward) const { return !UnclaimedTiers(includeSpecialReward).empty(); }
    int GetUnclaimedTiersCount() const { return static_cast<int>(UnclaimedTiers(true).size()); }
    /// 0 when there is none.
    int GetFirstUncliamedTier() const;
    /// The lower of two that are as near; the current tier when there is none.
    int GetNearestUnclaimedTier(int tier) const;
    /// All that the end of the season pays, the bank included, summed by kind.
    std::vector<GameReward> GetUnclaimedRewards() const;
    /// Records that what `GetUnclaimedRewards` listed was paid.
    void ClaimedAllRewards();
    std::vector<GameRewardState> GetProfileRewards() const;

    // The bank, which points beyond the last tier fill with coins.
    bool IsBankActive() const { return Points() >= LastTarget(); }
    int BankTarget() const { return _battlePassConfigs->BankTarget; }
    int BankIncreament() const { return _battlePassConfigs->BankIncreament; }
    int BankLimit() const { return _battlePassConfigs->BankLimit; }
    int CurrentBankProgress() const { return Clamp(Points() - LastTarget(), 0, BankLimit()); }
    int PreviousBankProgress() const { return Clamp(PreviousPoints() - LastTarget(), 0, BankLimit()); }
    /// How far `bankProgress` is into the step that it is working on.
    int ProgressInBankStep(int bankProgress) const { return BankTarget() > 0 ? bankProgress % BankTarget() : 0; }
    int BankBalance() const { return BalanceAt(CurrentBankProgress()); }
    int PreviousBankBalance() const { return BalanceAt(PreviousBankProgress()); }
    float GetBankFillPercentage() const;
    bool CanClaimBankBalance() const;
    void ClaimedBankBalance() { _dbIsBankClaimed.SetValue(true); }
    bool IsBankBalanceClaimed() const { return _dbIsBankClaimed.GetValue(); }

private:
    int Points() const { return std::max(_dbBattlePassProgress.GetValue(), 0); }
    int PreviousPoints() const { return std::max(_dbBattlePassPreviousProgress.GetValue(), 0); }
    std::span<const TierData> Tiers() const { return std::span(_table->TiersData).first(NumberOfTiers() + 1); }
    int TargetOf(int tier) const { return _table->TiersData.at(tier).Target; }
    int LastTarget() const { return TargetOf(NumberOfTiers()); }
    int StartOf(int tier) const { return TargetOf(std::max(tier - 1, 0)); }
    int SpanOf(int tier) const { return TargetOf(tier) - StartOf(tier); }
    int TierInProgress(int points) const;
    int ProgressInTier(int points) const;
    int BalanceAt(int bankProgress) const;

    bool IsClaimed(int tier, RewardAccessType track) const;
    /// Whether the player could claim this slot of `tier` now.
    bool IsWaiting(const TierData& tier, const BattlePassRewardData& slot, bool canIncludeSpecialReward) const;
    std::vector<int> UnclaimedTiers(bool includeSpecialReward) const;
    void LoadTiersState();
    void SaveTiersState();
    void RefreshButton() const;

    DBInt _dbBattlePassProgress{"BattlePassProgress"};
    DBInt _dbBattlePassPreviousProgress{"BattlePassPreviousProgress"};
    DBBool _dbIsBankClaimed{"BattlePassBankClaimed"};
    DBString _dbTiersState{"BattlePassTiersState"};
    std::vector<TierState> _tiersState;
    Ref<IBaseLiveOpsButtonListener> _buttonListener;
    const BattlePassConfigs* _battlePassConfigs = nullptr;
    const BattlePassSeasonalTierConfig* _table = nullptr;
};

/// `part` as a share of `whole`, from 0 to 1. Nothing to gather counts as all of it.
inline float ShareOf(int part, int whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 1;
}

} // namespace velkit
