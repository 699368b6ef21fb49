/*
 * Runs the level's clock on frame ticks, which arrive while it is subscribed to the clock system.
 * Passed time grows towards the allowed time, the mode hears of each step, and going over the
 * limit expires the clock. Pausing and freezing are separate states: a pause holds everything,
 * while a freeze holds the level's time and uses up its own.
 */
#include "Velkit/Level/Timer/TimerLevelCalculationSystem.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/UI/IUISystem.h"

#include <utility>

namespace velkit {

void TimerLevelCalculationSystem::LoadGame(float allowedTime) {
    _totalAllowedTime = allowedTime;
    _passedTime = 0.0f;
    _isPaused = true;
}

void TimerLevelCalculationSystem::ResetLevelTimer() {
    StopTimer();
    ResetFreeze();
    // Not paused, yet not running either: without the subscription no tick comes until StartTimer.
    _isPaused = false;
    _passedTime = 0.0f;
}

void TimerLevelCalculationSystem::UnloadLevel() {
    StopTimer();
    _totalAllowedTime = IdleAllowedSeconds;
}

void TimerLevelCalculationSystem::StartTimer() {
    _isPaused = false;
    Systems().ClockSystem().FrameStateSubscription().Subscribe(*this);
    ShowPaused(false);
}

void TimerLevelCalculationSystem::StopTimer() {
    Systems().ClockSystem().FrameStateSubscription().UnSubscribe(*this);
}

void TimerLevelCalculationSystem::ExtendTime(float time, bool startTimer) {
    _totalAllowedTime += time;
    if (startTimer) {
        StartTimer();
    }
}

void TimerLevelCalculationSystem::ForceExpireTime() {
    _isPaused = true;
    _passedTime = _totalAllowedTime;
    ShowPaused(true);
    // The clock stops before the mode is told, so that a mode which adds time in response can
    // start it again without having that undone.
    StopTimer();
    _levelMode.OnTimerExpired();
}

void TimerLevelCalculationSystem::Tick() {
    // Tested before the freeze, so a paused level does not use up its freeze.
    if (_isPaused) {
        return;
    }
    if (_isFrozen) {
        _freezeTimePassed += engine::Time::Delta();
        if (_freezeTimePassed > _totalFreezeTime) {
            FreezeFinished();
        }
        return;
    }
    _passedTime += engine::Time::Delta();
    // The mode hears of the new time before the expiry check, so a checkpoint crossed in the final
    // frame is still reported.
    _levelMode.OnTimePass(_passedTime);
    if (_passedTime > _totalAllowedTime) {
        ForceExpireTime();
    }
}

void TimerLevelCalculationSystem::UpdateTimerState(bool isPaused) {
    // The view is told only when the state really changes. Resuming does not subscribe, so it
    // cannot start a stopped clock.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        ShowPaused(isPaused);
    }
}

void TimerLevelCalculationSystem::AddExtraTime(float duration) {
    ExtendTime(duration, true);
    _levelMode.OnExtendTime();
    if (_timerView) {
        _timerView->OnExtendTime();
    }
}

void TimerLevelCalculationSystem::ApplyFreezeTime(float duration) {
    // Keeps the unused part of a running freeze: 10 seconds with 4 gone, extended by 10, become
    // 16, counted again from 0.
    _totalFreezeTime += duration - _freezeTimePassed;
    _freezeTimePassed = 0.0f;
    _isFrozen = true;
    // Only the view shows a pause. _isPaused stays as it was, since Tick must go on to count the
    // freeze down.
    ShowPaused(true);
    if (_timerView) {
        _timerView->SetFreezeTimerState(true);
    }
}

float TimerLevelCalculationSystem::FreezeTime() const {
    // With 4 of 16 seconds gone this gives 0.75. Without a freeze the total is 0, and the test
    // avoids dividing by it.
    return _totalFreezeTime > 0.0f ? 1.0f - _freezeTimePassed / _totalFreezeTime : 0.0f;
}

void TimerLevelCalculationSystem::ShowPaused(bool isPaused) {
    if (_timerView) {
        _timerView->SetTimerPauseState(isPaused);
    }
}

void TimerLevelCalculationSystem::FreezeFinished() {
    // The freeze is cleared before the event is raised, so listeners find it already over.
    ResetFreeze();
    ShowPaused(false);
    EventManager::DoFireBoosterExecutionCompletedEvent();
}

// Also used when the level's timer is reset, in which case no completion event is raised.
void TimerLevelCalculationSystem::ResetFreeze() {
    if (_timerView) {
        _timerView->SetFreezeTimerState(false);
    }
    _isFrozen = false;
    _totalFreezeTime = 0.0f;
    _freezeTimePassed = 0.0f;
    Systems().UISystem().HideView(Views::FreezeTimeView);
}

} // namespace velkit
