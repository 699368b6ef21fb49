#include "Velkit/Streak/StreakSystem.h"

#include "puzzle/contracts/IArrowHandler.h"

namespace velkit {

void StreakSystem::PreInitialize() {
    // TODO(Streak)
}

bool StreakSystem::IsUnlocked() const {
    // TODO(Streak)
    return false;
}

int StreakSystem::StreakTierIndex() const {
    // TODO(Streak)
    return -1;
}

void StreakSystem::IncrementProgress() {
    // TODO(Streak)
    ++_streakCount;
}

void StreakSystem::ResetProgress() {
    // TODO(Streak)
    _streakCount = 0;
}

void StreakSystem::TryShowPreLevelBoosters(Action callback) {
    // TODO(Streak)
    callback();
}

void StreakSystem::ShowCarrier(Action callback) {
    // TODO(Streak)
    callback();
}

void StreakSystem::SetArrowsHandler(puzzle::IArrowHandler& /*arrowHandler*/) {
    // TODO(Streak)
}

} // namespace velkit
