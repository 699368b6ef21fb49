/*
 * Ties the clock to the life cycle of a level. LoadGame gives it the allowed time, LevelStart and
 * RestartLevel rewind it, and a win reads it and then stops it.
 */
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"

#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/Timer/BaseTimerLevelInfo.h"

namespace velkit {

namespace {

BaseTimerLevelInfo& Timed(BaseLevelInfo& info) {
    // The reference cast throws std::bad_cast for any other record, so a timer mode's data system
    // must create records derived from BaseTimerLevelInfo.
    return dynamic_cast<BaseTimerLevelInfo&>(info);
}

} // namespace

void BaseTimerLevelSystem::Uninitialize() {
    BaseLevelSystem::Uninitialize();
    _timer.Uninitialize();
}

void BaseTimerLevelSystem::LoadGame() {
    BaseLevelSystem::LoadGame();
    _timer.LoadGame(Timed(DataSystem().ActiveLevelInfo()).TotalTimeGiven);
}

void BaseTimerLevelSystem::LoadHomeView() {
    BaseLevelSystem::LoadHomeView();
    _timer.ResetLevelTimer();
}

void BaseTimerLevelSystem::LevelStart() {
    BaseLevelSystem::LevelStart();
    _timer.ResetLevelTimer();
}

void BaseTimerLevelSystem::LevelComplete() {
    // Fractions are cut off, so 12.9 seconds left count as 12. Both records are filled before the
    // base class handles the win, so that it finds the time in them.
    const int secondsLeft = static_cast<int>(_timer.Time());
    Timed(DataSystem().LastLevelInfo()).TimeRemaining = secondsLeft;
    Timed(DataSystem().CompletedLevelInfo()).TimeRemaining = secondsLeft;
    BaseLevelSystem::LevelComplete();
    _timer.StopTimer();
}

void BaseTimerLevelSystem::RestartLevel() {
    BaseLevelSystem::RestartLevel();
    _timer.ResetLevelTimer();
}

} // namespace velkit
