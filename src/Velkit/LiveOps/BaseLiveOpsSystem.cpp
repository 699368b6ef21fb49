/*
 * Holds what the live events share: the saved state, the unlock, the remote settings, the clock
 * timer and the button. PreInitialize registers the remote record; Initialize then restores the
 * saved state and enters it. From there the states drive the event through TransitionToState and
 * the state timer.
 */
#include "Velkit/LiveOps/BaseLiveOpsSystem.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/LevelSystem.h"
#include "Velkit/Utility/TimeUtility.h"

#include <limits>

namespace velkit {

// The type's name is part of each saved key and of the remote topic, so renaming a type would
// orphan its saved progress. RemoteTopicKey reads _LiveOpsType, which must therefore be declared
// before _remoteData.
BaseLiveOpsSystem::BaseLiveOpsSystem(velkit::LiveOpsType type)
    : _LiveOpsType(type), _DbState(fmt::format("{}State", type)), _dbIsUnlocked(fmt::format("{}Unlocked", type)),
      _remoteData(RemoteTopicKey()) {}

std::string BaseLiveOpsSystem::RemoteTopicKey() const {
    return fmt::format("{}_System", _LiveOpsType);
}

void BaseLiveOpsSystem::PreInitialize() {
    BaseLiveOpsRemoteData defaults;
    // The configured level serves as the default of the remote record.
    defaults.UnlockingLevel = UnlockingLevel();
    _remoteData.Register(defaults, [this](const BaseLiveOpsRemoteData& data) {
        SetUnlockingLevel(data.UnlockingLevel);
        OnConfigApplied(_remoteData.Payload());
    });
}

void BaseLiveOpsSystem::OnConfigApplied(const Json& payload) {
    Log::Info("{} {}", RemoteTopicKey(), payload.Dump());
    ShowButton();
}

void BaseLiveOpsSystem::Initialize() {
    // After a reload the restored state may be one without a timer.
    _timer = {};
    StateManager::Initialize();
    InitializeStates();
    InitializeVariables();
    // Comes last, since a state may use the variables or move on at once. It is entered directly,
    // as its key is already the saved one.
    _CurrentState->EnterState();
}

void BaseLiveOpsSystem::InitializeStates() {
    for (const auto& [key, state] : _States) {
        state->Initialize(*this);
    }
    auto saved = static_cast<LiveOpsStates>(_DbState.GetValue());
    // Every event needs an Unavailable state, because the fallback is looked up with at, which
    // throws on a missing key.
    if (!_States.contains(saved)) {
        Log::Warning("{} has no state {}; it starts again", _LiveOpsType, _DbState.GetValue());
        saved = LiveOpsStates::Unavailable;
    }
    _CurrentState = _States.at(saved);
}

void BaseLiveOpsSystem::TransitionToState(LiveOpsStates key) {
    // Saved first, so that a state which moves on as it is entered leaves the last key saved.
    _DbState.SetValue(static_cast<int>(key));
    StateManager::TransitionToState(key);
}

bool BaseLiveOpsSystem::IsUnlocked() {
    // Once saved, the unlock stays: an event opened at level 10 remains open if its UnlockingLevel
    // later becomes 20.
    if (!_dbIsUnlocked.GetValue() && Systems().LevelSystem().MaxUnlockedLevelForView() >= UnlockingLevel()) {
        _dbIsUnlocked.SetValue(true);
    }
    return _dbIsUnlocked.GetValue();
}

std::int64_t BaseLiveOpsSystem::RemainingTime() const {
    // Far beyond any calendar, and still exact as a double.
    constexpr double Limit = 1LL << 53;
    // Clamped before the cast, because converting a double that does not fit the integer is
    // undefined. The result is negative once the end has passed.
    return static_cast<std::int64_t>(std::clamp(_EndTime.SecondsSince(TimeUtility::TimeUtcNow()), -Limit, Limit));
}

void BaseLiveOpsSystem::UpdateProgressAtRisk(int progressAtRisk) {
    // Outside a running event both numbers are left as they are.
    if (IsInProgress()) {
        _ProgressEarned = 0;
        _progressAtRisk = progressAtRisk;
    }
}

void BaseLiveOpsSystem::StartStateTimer(Action timer) {
    _timer = std::move(timer);
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
    // Ticks now instead of waiting for the clock. The callback may change state and stop or
    // replace this timer, so nothing may follow it.
    Tick();
}

void BaseLiveOpsSystem::StopStateTimer() {
    _timer = {};
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void BaseLiveOpsSystem::ShowButton() {
    // Without a listener there is no button to update, and the call does nothing.
    if (_ButtonListener) {
        _ButtonListener->Show();
    }
}

void BaseLiveOpsSystem::HideButton() {
    if (_ButtonListener) {
        _ButtonListener->Hide();
    }
}

} // namespace velkit
