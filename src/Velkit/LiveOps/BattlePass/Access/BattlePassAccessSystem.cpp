/*
 * Keeps the player's season: points arrive by event, decide which tiers are reached, and claims
 * are flagged per tier and track. Tier, progress and bank balance are worked out from the saved
 * points on each call, so they cannot drift apart. The current access state decides whether a
 * reward is paid. `Initialize` with the configs must come first, since the table pointer is null
 * until then.
 */
#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessSystem.h"

#include "Velkit/Events/EventManager.h"
#include "Velkit/LiveOps/IBaseLiveOpsButtonListener.h"
#include "Velkit/Rewards/RewardView.h"

#include <limits>

namespace velkit {
namespace {

// Only rewards without an item id are summed: coins of 50 and 100 become one entry of 150, while a
// reward with an `ItemId` keeps its own entry.
void Merge(std::vector<GameReward>& rewards, const GameReward& reward) {
    const auto same = std::ranges::find_if(rewards, [&](const GameReward& other) {
        return other.RewardType == reward.RewardType && other.ItemId == 0 && reward.ItemId == 0;
    });
    if (same == rewards.end()) {
        rewards.push_back(reward);
    } else {
        same->Amount += reward.Amount;
    }
}

} // namespace

BattlePassAccessSystem::BattlePassAccessSystem() {
    AddState<BattlePassFreeAccessState>();
    AddState<BattlePassPremiumAccessState>();
}

void BattlePassAccessSystem::Initialize(const BattlePassConfigs& battlePassConfigs, int seasonalTierIndex,
                                        bool isPassPurchased) {
    Initialize();
    _battlePassConfigs = &battlePassConfigs;
    // The table comes before the claims, because `LoadTiersState` sizes its list by it. The
    // configs are held by pointer and must outlive this object.
    SetupSeasonalTiers(seasonalTierIndex);
    LoadTiersState();
    _CurrentState = _States.at(isPassPurchased ? LiveOpsAccessState::Premium : LiveOpsAccessState::Free);
    _CurrentState->EnterState();
    EventManager::OnAddBattlePassKeys().AddObserver(*this, &BattlePassAccessSystem::UpdateProgress);
}

void BattlePassAccessSystem::SetupSeasonalTiers(int season) {
    // The pointer stays good when other months load later, since a `std::map` does not move its
    // elements.
    _table = &_battlePassConfigs->SeasonalTierData(static_cast<Month>(season));
}

void BattlePassAccessSystem::Reset() {
    TransitionToState(LiveOpsAccessState::Free);
    _dbIsBankClaimed.SetValue(false);
    _dbBattlePassProgress.SetValue(0);
    _dbBattlePassPreviousProgress.SetValue(0);
    _tiersState.assign(Tiers().size(), {});
    SaveTiersState();
}

void BattlePassAccessSystem::BattlePassPurchased() {
    TransitionToState(LiveOpsAccessState::Premium);
    RefreshButton();
}

void BattlePassAccessSystem::UpdateProgress(int matches) {
    // Keeps the sum from 0 to the largest int without overflow: at 5 points, a change of -8 is cut
    // to -5 and leaves 0.
    const int room = std::numeric_limits<int>::max() - Points();
    _dbBattlePassProgress.SetValue(Points() + Clamp(matches, -Points(), room));
}

bool BattlePassAccessSystem::IsNewProgressMade() const {
    // Tier progress stops at the last target, so later gains show only in the bank. With a last
    // target of 100, going from 100 to 120 compares 100 with 100, then 0 with 20.
    return PreviousProgress() < CurrentProgress() || PreviousBankProgress() < CurrentBankProgress();
}

int BattlePassAccessSystem::TierInProgress(int points) const {
    const auto tiers = Tiers();
    // Finds the first target above `points`, which needs ascending targets and IDs equal to their
    // index. With targets 0, 10 and 25, 10 points already work on tier 2.
    const auto next = std::ranges::upper_bound(tiers, points, {}, &TierData::Target);
    return next == tiers.end() ? NumberOfTiers() : next->ID;
}

int BattlePassAccessSystem::ProgressInTier(int points) const {
    const int tier = TierInProgress(points);
    // With targets 0, 10 and 25, 18 points are 8 into a span of 15, and 30 points are cut from 20
    // to 15.
    return std::min(points - StartOf(tier), SpanOf(tier));
}

bool BattlePassAccessSystem::TryClaimReward(int id, const GameReward& reward, RewardAccessType rewardAccessType) {
    // `GiveReward` is asked last because it pays. When it refuses, no flag is set, so the reward
    // can still be claimed once the pass is bought.
    if (Points() < TargetOf(id) || IsClaimed(id, rewardAccessType) ||
        !_CurrentState->GiveReward(id, reward, rewardAccessType)) {
        return false;
    }
    TierState& state = _tiersState.at(id);
    (rewardAccessType == RewardAccessType::Premium ? state.PremiumRewardClaimState : state.FreeRewardClaimState) = true;
    SaveTiersState();
    RefreshButton();
    return true;
}

bool BattlePassAccessSystem::IsClaimed(int tier, RewardAccessType track) const {
    const TierState& state = GetTierState(tier);
    return track == RewardAccessType::Premium ? state.PremiumRewardClaimState : state.FreeRewardClaimState;
}

bool BattlePassAccessSystem::IsWaiting(const TierData& tier, const BattlePassRewardData& slot,
                                       bool canIncludeSpecialReward) const {
    const bool hasAccess = slot.RewardAccessType == RewardAccessType::Regular || IsPremium();
    const bool counts = !slot.IsEmpty() && (canIncludeSpecialReward || !slot.IsSpecialReward);
    return counts && hasAccess && Points() >= tier.Target && !IsClaimed(tier.ID, slot.RewardAccessType);
}

bool BattlePassAccessSystem::IsTierUnclaimed(int tier, bool canIncludeSpecialReward) const {
    const TierData& data = _table->TiersData.at(tier);
    return IsWaiting(data, data.PremiumReward, canIncludeSpecialReward) ||
           (tier != 0 && IsWaiting(data, data.FreeReward, canIncludeSpecialReward));
}

std::vector<int> BattlePassAccessSystem::UnclaimedTiers(bool includeSpecialReward) const {
    std::vector<int> unclaimed;
    for (const TierData& tier : Tiers()) {
        if (IsTierUnclaimed(tier.ID, includeSpecialReward)) {
            unclaimed.push_back(tier.ID);
        }
    }
    return unclaimed;
}

int BattlePassAccessSystem::GetFirstUncliamedTier() const {
    const std::vector<int> unclaimed = UnclaimedTiers(true);
    return unclaimed.empty() ? 0 : unclaimed.front();
}

int BattlePassAccessSystem::GetNearestUnclaimedTier(int tier) const {
    const std::vector<int> unclaimed = UnclaimedTiers(true);
    const auto distance = [tier](int other) { return std::abs(other - tier); };
    // The first of equals wins, and the list runs in table order: with 2 and 6 unclaimed, tier 4
    // gives 2.
    return unclaimed.empty() ? CurrentTier() : *std::ranges::min_element(unclaimed, {}, distance);
}

std::vector<GameReward> BattlePassAccessSystem::GetUnclaimedRewards() const {
    std::vector<GameReward> rewards;
    for (const TierData& tier : Tiers()) {
        for (const BattlePassRewardData& slot : {tier.FreeReward, tier.PremiumReward}) {
            if (IsWaiting(tier, slot, false)) {
                Merge(rewards, slot.RewardData);
            }
        }
    }
    if (CanClaimBankBalance()) {
        Merge(rewards, {RewardType::Coin, static_cast<float>(BankBalance()), GameItemSource::BattlePass});
    }
    return rewards;
}

void BattlePassAccessSystem::ClaimedAllRewards() {
    for (TierState& state : _tiersState) {
        state.FreeRewardClaimState = true;
        // The premium flag is raised only with the pass, and `|=` keeps a claim that was already
        // there.
        state.PremiumRewardClaimState |= IsPremium();
    }
    SaveTiersState();
    if (CanClaimBankBalance()) {
        ClaimedBankBalance();
    }
}

std::vector<GameRewardState> BattlePassAccessSystem::GetProfileRewards() const {
    std::vector<GameRewardState> rewards;
    const auto add = [&](const BattlePassRewardData& slot, bool isClaimed) {
        if (RewardView::IsProfileItem(slot.RewardData.RewardType)) {
            rewards.push_back({slot.RewardData, isClaimed});
        }
    };
    for (const TierData& tier : Tiers()) {
        add(tier.FreeReward, IsClaimed(tier.ID, RewardAccessType::Regular));
        // Without the pass, a premium item is listed as unclaimed whatever its flag says.
        add(tier.PremiumReward, IsPremium() && IsClaimed(tier.ID, RewardAccessType::Premium));
    }
    return rewards;
}

int BattlePassAccessSystem::BalanceAt(int bankProgress) const {
    // Only whole steps pay: with a target of 10, 50 coins a step and a limit of 500, 34 points
    // make 3 steps and 150 coins. The product is taken in 64 bits, so it is capped before it is
    // narrowed.
    const std::int64_t steps = BankTarget() > 0 ? bankProgress / BankTarget() : 0;
    return static_cast<int>(std::clamp<std::int64_t>(steps * BankIncreament(), 0, BankLimit()));
}

float BattlePassAccessSystem::GetBankFillPercentage() const {
    // `ShareOf` answers 1 for an empty whole, so a bank without a limit is caught here and shown
    // as empty.
    return BankLimit() > 0 ? ShareOf(BankBalance(), BankLimit()) : 0;
}

bool BattlePassAccessSystem::CanClaimBankBalance() const {
    return IsPremium() && !IsBankBalanceClaimed() && BankBalance() > 0;
}

void BattlePassAccessSystem::LoadTiersState() {
    _tiersState.clear();
    if (const std::string& saved = _dbTiersState.GetValue(); !saved.empty()) {
        TryPopulate(_tiersState, saved, _dbTiersState.GetKey());
    }
    // An update may have lengthened the table in the middle of a season.
    _tiersState.resize(std::max(_tiersState.size(), Tiers().size()));
}

void BattlePassAccessSystem::SaveTiersState() {
    _dbTiersState.SetValue(ToJson(_tiersState).Dump());
}

void BattlePassAccessSystem::RefreshButton() const {
    if (_buttonListener) {
        _buttonListener->Show();
    }
}

} // namespace velkit
