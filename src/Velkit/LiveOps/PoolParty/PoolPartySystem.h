/*
 * Declares the race's system, the shared source that the race's views ask for prize, levels,
 * streak and participant numbers. Prize and level count come from the configuration, while start
 * time, streak and participant counts are held in stored values. The number getters compute on
 * demand and guard their input, so an empty field yields a share of 0 instead of a division by
 * zero. Shares are whole numbers: a prize of 1000 among 3 participants gives 333.
 */
#pragma once

#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartyStates.h"

namespace velkit {

/// A daily win-streak race against simulated players. Those who reach the last step share the prize.
class PoolPartySystem final : public BaseLiveOpsSystem, public IPoolParty {
public:
    static constexpr auto Type = LiveOpsType::PoolParty;

    PoolPartySystem();
    void Uninitialize() override;

    int TotalReward() const { return _poolPartyConfigs.RewardAmount; }
    int MaxLevel() const { return static_cast<int>(_poolPartyConfigs.PoolPartyLevels.size()); }
    // Clamped so that a stored value can't point past the configured levels: with 7 levels, a
    // stored 9 reads as 7 and a stored -1 as 0.
    int Streak() const { return std::clamp(_dbStreak.GetValue(), 0, MaxLevel()); }
    /// The player included.
    int ParticipantsCount() const { return std::max(_dbParticipants.GetValue(), 0); }
    /// One winner's share of the prize.
    int PerPlayerReward() const { return ParticipantsCount() > 0 ? TotalReward() / ParticipantsCount() : 0; }
    velkit::PoolPartyTextsData PoolPartyTextsData() const;
    const PoolPartyData& GetLiveOpsData() override;

    void EventJoined() override;
    void UpdateEventProgress() override;
    // An amount passed in has no effect on the race.
    void UpdateEventProgress(int /*progress*/) override {}
    void ResetEvent() override;
    void RewardClaimed() override;
    std::vector<GameReward> GetRewards() override;
    bool CanShowProgressOnLevelComplete() const override { return IsInProgress() || IsInRewardState(); }
    bool CanPlayMainMenuPointsAnimation() const override { return false; }
    std::vector<Views> GetPendingPopupView(LoadHomeContextType context) override;
    void ShowPopup(Views view) override;
    void ShowRestartPopup(Action callback) override;

    void Reset() override;
    void EventAvailable() override;
    void UpdateTime(DateTime time) override;

private:
    void InitializeVariables() override;
    void SetPeriod(DateTime start);
    void UpdateStreak(int streak);
    void UpdateParticipantCount(int participants);
    void LevelComplete();
    void LevelFail();
    void ShowPendingRace();
    void ShowRace(PoolPartyViewState state);

    // Held by reference, so the configuration must outlive the system; the getters above see a
    // changed value at their next call.
    PoolPartyConfigs& _poolPartyConfigs;
    DBLong _dbStartTime{"PoolPartyStartTime"};
    DBInt _dbStreak{"PoolPartyStreak"};
    DBInt _dbParticipants{"PoolPartyParticipants"};
    DBInt _dbPreviousParticipants{"PoolPartyPreviousParticipants"};
    /// The streak that a loss ended, until the loss has been shown.
    int _lastStreak = 0;
    bool _isLevelfailed = false;
    PoolPartyData _poolPartyData;
};

} // namespace velkit
