/*
 * Runs the race: it counts wins, draws how many players remain, moves between the states and picks
 * the screen to show. The streak, the participant counts and the period's start are kept in saved
 * variables, while the last streak and the failure flag live in memory and carry a loss to the
 * race screen. A level's result changes this data first; GetPendingPopupView then chooses the
 * views, and ShowPopup builds their models when their turn comes.
 */
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/LevelSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartyButton.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/UI/UISystem.h"
#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

PoolPartySystem::PoolPartySystem()
    : BaseLiveOpsSystem(Type), _poolPartyConfigs(SetConfigs(LoadConfig<PoolPartyConfigs>("PoolParty"))) {
    constexpr int SecondsPerDay = 86400;
    const PoolPartyConfigs& configs = _poolPartyConfigs;
    // The latest noon can be almost 24 hours old. With a 12-hour cycle, one opened at 11:00 would
    // already have ended at midnight, and Available would keep entering itself.
    if (configs.PoolPartyLevels.empty() || configs.EventDuration < SecondsPerDay) {
        throw AssetError("The pool party needs at least one step, and a cycle of at least a day");
    }
    _LiveOpsTextsData.JoinInfoTextData = LocalizedTextKeys::PoolPartyJoinView_Description;
    _LiveOpsTextsData.InfoProgressTextData = LocalizedTextKeys::PoolPartyInfoView_Step1;
    _poolPartyConfigs.LiveOpsMainMenuButton = PoolPartyButton::TemplateFor(*this);
    AddState<PoolPartyUnavailableState>();
    AddState<PoolPartyAvailableState>(configs.EventDuration);
    AddState<PoolPartyProgressState>(configs.ProgressDuration);
    AddState<PoolPartyCoolDownState>(configs.CoolDownDuration);
    AddState<PoolPartyRewardState>(configs.EventDuration);
    AddState<PoolPartyFinishState>(configs.EventDuration);
}

void PoolPartySystem::InitializeVariables() {
    // Only the start is saved. The end is worked out again from the current state's duration, so
    // that state must already be set.
    SetPeriod(DateTime::FromEpochSeconds(_dbStartTime.GetValue()));
    _isLevelfailed = false;
    _lastStreak = Streak();
}

void PoolPartySystem::Uninitialize() {
    BaseLiveOpsSystem::Uninitialize();
    // The restored player may not be racing.
    Systems().WarningSystem().RemoveWarning(WarningType::PoolParty);
}

void PoolPartySystem::SetPeriod(DateTime start) {
    _StartTime = start;
    _EndTime = start.AddSeconds(static_cast<const PoolPartyState&>(*_CurrentState).StateDuration());
}

void PoolPartySystem::UpdateTime(DateTime time) {
    SetPeriod(time);
    _dbStartTime.SetValue(time.EpochSeconds());
}

PoolPartyTextsData PoolPartySystem::PoolPartyTextsData() const {
    using enum LocalizedTextKeys;
    const LevelType mode = Systems().LevelSystem().LevelType();
    // A star level takes the star texts only if its mode can break the event on completion, while
    // StarTimer takes them regardless.
    const bool needsStars =
        mode == LevelType::Star && Systems().LevelSystem().StarMode().CanBreakLiveOpsOnLevelComplete();
    if (needsStars || mode == LevelType::StarTimer) {
        return {PoolPartyJoinView_StarsStartDescription, PoolPartyInfoView_Step2Stars, PoolPartyView_StarsDescription,
                PoolPartyEventFloater_StarsTutorialProgressInfoText};
    }
    return {PoolPartyJoinView_BasicStartDescription, Common_BeatLevelInfoStep, PoolPartyView_BasicDescription,
            PoolPartyEventFloater_BasicTutorialProgressInfoText};
}

const PoolPartyData& PoolPartySystem::GetLiveOpsData() {
    _poolPartyData = {{}, CurrentStateKey(), Streak(), ParticipantsCount(), TotalReward(), MaxLevel()};
    return _poolPartyData;
}

void PoolPartySystem::UpdateStreak(int streak) {
    // Zeroing the streak leaves _lastStreak alone, so the race screen can still tell how far a
    // lost race got.
    if (streak != 0) {
        _lastStreak = streak;
    }
    _dbStreak.SetValue(streak);
}

void PoolPartySystem::UpdateParticipantCount(int participants) {
    // The old count is stored first, for ShowRace to pass on: going from 100 to 63 leaves 100 as
    // the previous count.
    _dbPreviousParticipants.SetValue(ParticipantsCount());
    _dbParticipants.SetValue(participants);
}

void PoolPartySystem::Reset() {
    UpdateStreak(0);
    UpdateParticipantCount(0);
}

void PoolPartySystem::EventAvailable() {
    // UpdateStreak skips this field when given zero, so it is cleared by hand.
    _lastStreak = 0;
    UpdateStreak(0);
    ShowButton();
}

void PoolPartySystem::EventJoined() {
    if (IsAvailable()) {
        // A step's maximum is excluded from its draw, so with 40 and 100 the race starts at 100
        // and the first win leaves 40 to 99.
        UpdateParticipantCount(_poolPartyConfigs.PoolPartyLevels.front().MaxPlayersCount);
        TransitionToState(LiveOpsStates::InProgress);
        ShowButton();
    }
}

void PoolPartySystem::UpdateEventProgress() {
    if (!IsInProgress()) {
        return;
    }
    LevelComplete();
    if (Streak() >= MaxLevel()) {
        TransitionToState(LiveOpsStates::Reward);
    }
}

void PoolPartySystem::LevelComplete() {
    UpdateStreak(std::min(Streak() + 1, MaxLevel()));
    // UpdateStreak has just set _lastStreak to the new streak, so the first win reads entry 0.
    const PoolPartyLevelData& step = _poolPartyConfigs.PoolPartyLevels.at(static_cast<std::size_t>(_lastStreak - 1));
    UpdateParticipantCount(Rng().Range(step.MinPlayersCount, step.MaxPlayersCount));
}

void PoolPartySystem::ResetEvent() {
    if (IsInProgress()) {
        LevelFail();
        TransitionToState(LiveOpsStates::CoolDown);
    }
}

void PoolPartySystem::LevelFail() {
    Reset();
    _isLevelfailed = true;
}

std::vector<GameReward> PoolPartySystem::GetRewards() {
    // Rewards have to be read before RewardClaimed, which leaves the reward state and makes this
    // list empty.
    if (!IsInRewardState()) {
        return {};
    }
    return {GameReward(RewardType::Coin, static_cast<float>(PerPlayerReward()), GameItemSource::PoolParty)};
}

void PoolPartySystem::RewardClaimed() {
    if (IsInRewardState()) {
        _CurrentState->PopupShown();
        Reset();
    }
}

std::vector<Views> PoolPartySystem::GetPendingPopupView(LoadHomeContextType context) {
    std::vector<Views> views;
    if (!IsUnlocked()) {
        return views;
    }
    if (IsAvailable() && context != LoadHomeContextType::None && _CurrentState->CanShowPopup()) {
        views.push_back(Views::PoolPartyJoinView);
    }
    if (context == LoadHomeContextType::Initialize && IsInRewardState()) {
        views.push_back(Views::PoolPartyClaimRewardsView);
    }
    const bool followsLevel =
        context != LoadHomeContextType::Initialize && context != LoadHomeContextType::PrelevelBoosters;
    if (followsLevel && (IsInProgress() || _isLevelfailed || IsInRewardState())) {
        views.push_back(Views::PoolPartyView);
    }
    return views;
}

void PoolPartySystem::ShowPopup(Views view) {
    switch (view) {
    case Views::PoolPartyClaimRewardsView:
        // PopupShown is not called here: in the reward state it moves on to Finish, and that waits
        // for RewardClaimed.
        Systems().UISystem().ShowView({view, GetLiveOpsData()});
        break;
    case Views::PoolPartyView:
        ShowPendingRace();
        break;
    case Views::PoolPartyJoinView:
        Systems().UISystem().ShowView({view});
        // Marks the invitation as seen, so it is not queued again until a new cycle clears the
        // flag.
        _CurrentState->PopupShown();
        break;
    default:
        Log::Warning("Unhandled view type: {}", view);
    }
}

void PoolPartySystem::ShowPendingRace() {
    // ResetEvent has already moved a lost race to CoolDown, so the flag is what tells that the
    // loss is still to be shown.
    if (_isLevelfailed) {
        ShowRace(PoolPartyViewState::LevelFail);
    } else if (IsInProgress()) {
        ShowRace(PoolPartyViewState::LevelComplete);
    } else if (IsInRewardState()) {
        ShowRace(PoolPartyViewState::Reward);
    } else {
        // The state can change between queuing and showing, and then there is no race to play.
        Systems().PopupSystem().ExecutePopupsQueue(Views::PoolPartyView);
    }
}

void PoolPartySystem::ShowRestartPopup(Action /*callback*/) {
    if (!IsInProgress()) {
        Systems().PopupSystem().ExecutePopupsQueue();
        return;
    }
    TransitionToState(LiveOpsStates::CoolDown);
    ShowRace(PoolPartyViewState::LevelFail);
}

void PoolPartySystem::ShowRace(PoolPartyViewState state) {
    // The model holds its own copy of the data, so putting the remembered streak into it for a
    // loss does not touch the saved one.
    PoolPartyViewsData model{state, GetLiveOpsData(), _dbPreviousParticipants.GetValue()};
    if (state == PoolPartyViewState::LevelFail) {
        model.PoolPartyData.Streak = std::exchange(_lastStreak, 0);
        _isLevelfailed = false;
    }
    Systems().UISystem().ShowView({Views::PoolPartyView, model});
}

} // namespace velkit
