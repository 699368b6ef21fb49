#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/LiveOps/BaseLiveOpsConfigs.h"
#include "Velkit/LiveOps/BaseLiveOpsState.h"
#include "Velkit/LiveOps/IBaseLiveOpsButtonListener.h"
#include "Velkit/LiveOps/LiveOpsType.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/StateMachine/StateManager.h"
#include "Velkit/UI/Views.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// A live event: a saved state machine with an unlocking level, a remote topic, a home button and popups.
/// A subclass's constructor calls `SetConfigs` and adds its states, of which one must be `Unavailable`.
class BaseLiveOpsSystem : public StateManager<LiveOpsStates, BaseLiveOpsState>,
                          public IPreInitializor,
                          public IBaseLiveOps,
                          public IClock {
public:
    /// The type's name gives the topic "<Name>_System" and the variables "<Name>State" and "<Name>Unlocked".
    explicit BaseLiveOpsSystem(velkit::LiveOpsType type);

    void PreInitialize() override;
    /// Loads the states and the variables, then enters the saved state.
    void Initialize() override;
    /// Before a reload.
    virtual void Uninitialize() { _ButtonListener = nullptr; }
    void TransitionToState(LiveOpsStates key) override;
    virtual void SetButtonListener(IBaseLiveOpsButtonListener& listener) { _ButtonListener = listener; }

    velkit::LiveOpsType LiveOpsType() const { return _LiveOpsType; }
    const BaseLiveOpsConfigs& LiveOpsConfigs() const { return *_LiveOpsConfigs; }
    const BaseLiveOpsTextsData& LiveOpsTextsData() const { return _LiveOpsTextsData; }
    void SetLiveOpsTextsData(BaseLiveOpsTextsData texts) { _LiveOpsTextsData = std::move(texts); }
    int UnlockingLevel() const { return _LiveOpsConfigs->UnlockingLevel; }
    void SetUnlockingLevel(int level) { _LiveOpsConfigs->UnlockingLevel = level; }
    int Priority() const { return _LiveOpsConfigs->Priority; }

    LiveOpsStates CurrentStateKey() const {
        return _CurrentState ? _CurrentState->State() : LiveOpsStates::Unavailable;
    }
    bool IsUnavailable() const { return CurrentStateKey() == LiveOpsStates::Unavailable; }
    bool IsAvailable() const { return CurrentStateKey() == LiveOpsStates::Available; }
    bool IsInProgress() const { return CurrentStateKey() == LiveOpsStates::InProgress; }
    bool IsInCoolDownState() const { return CurrentStateKey() == LiveOpsStates::CoolDown; }
    bool IsFinished() const { return CurrentStateKey() == LiveOpsStates::Finish; }
    bool IsInRewardState() const { return CurrentStateKey() == LiveOpsStates::Reward; }

    /// Whole seconds; negative once the end has passed.
    std::int64_t RemainingTime() const;
    /// What the last won level added.
    int ProgressEarned() const { return _ProgressEarned; }
    /// What the level being played would add.
    int ProgressAtRisk() const { return _progressAtRisk; }
    virtual void UpdateProgressAtRisk(int progressAtRisk);
    /// A counting win.
    virtual void UpdateEventProgress() = 0;
    /// Any win, with its points.
    virtual void UpdateEventProgress(int progress) = 0;
    virtual void EventJoined() = 0;
    /// A level was lost, quit or restarted.
    virtual void ResetEvent() = 0;
    virtual void RewardClaimed() = 0;

    /// What waits to be granted at home.
    virtual std::vector<GameReward> GetRewards() = 0;
    virtual std::vector<GameRewardState> GetProfileRewards() { return {}; }
    virtual const BaseLiveOpsData& GetLiveOpsData() = 0;
    virtual bool CanPlayMainMenuPointsAnimation() const = 0;
    virtual bool CanShowProgressOnLevelComplete() const = 0;
    virtual std::vector<Views> GetPendingPopupView(LoadHomeContextType context) = 0;
    virtual void ShowPopup(Views view) = 0;
    virtual void ShowRestartPopup(Action callback) = 0;

    /// A latch: raising the unlocking level never locks an event again.
    bool IsUnlocked() override;
    void StartStateTimer(Action timer) override;
    void StopStateTimer() override;
    void TransitionToNextState(LiveOpsStates state) override { TransitionToState(state); }
    void EventFinished() override { HideButton(); }
    void EventAvailable() override { ShowButton(); }
    const BaseLiveOpsConfigs& GetLiveOpsConfigs() const override { return *_LiveOpsConfigs; }
    DateTime GetStartTime() const override { return _StartTime; }
    DateTime GetEndTime() const override { return _EndTime; }
    void Tick() override { Invoke(_timer); }

protected:
    /// Keeps the event's settings, and returns them as their own type.
    template <class T> T& SetConfigs(T configs) {
        auto kept = std::make_shared<T>(std::move(configs));
        _LiveOpsConfigs = kept;
        return *kept;
    }

    /// Hands this event to every state, and takes up the saved one.
    virtual void InitializeStates();
    /// Loads the event's saved values.
    virtual void InitializeVariables() = 0;

    std::string RemoteTopicKey() const;
    /// For an event with a remote record of its own, once it has applied a payload.
    void OnConfigApplied(const Json& payload);

    // Both do nothing while the home page has no button for this event.
    void ShowButton();
    void HideButton();

    BaseLiveOpsTextsData _LiveOpsTextsData;
    Ref<IBaseLiveOpsButtonListener> _ButtonListener;
    DateTime _StartTime;
    DateTime _EndTime;
    int _ProgressEarned = 0;

private:
    velkit::LiveOpsType _LiveOpsType;
    std::shared_ptr<BaseLiveOpsConfigs> _LiveOpsConfigs;
    DBInt _DbState;
    DBBool _dbIsUnlocked;
    RemoteTopic<BaseLiveOpsRemoteData> _remoteData;
    int _progressAtRisk = 0;
    Action _timer;
};

} // namespace velkit
