/*
 * Answers questions about levels from the catalogue that the derived mode supplies, and changes
 * the stored star total. Adding, deducting and clearing all go through SetTotalStars, which stores
 * the value first and then notifies, so an observer that reads the total sees the new one.
 */
#include "Velkit/StarSystem/StarAwardingMode.h"

#include "Velkit/Level/BaseLevelDataSystem.h"

#include <algorithm>
#include <limits>

namespace velkit {

int StarAwardingMode::ActiveLevelId() const {
    return Catalogue().ActiveLevelInfo().LevelId;
}

int StarAwardingMode::LastLevelId() const {
    return Catalogue().LastLevelInfo().LevelId;
}

bool StarAwardingMode::IsLastLevelReplay() const {
    return Catalogue().LastLevelInfo().IsReplay;
}

int StarAwardingMode::MaxUnlockedLevel() const {
    return Catalogue().MaxUnlockedLevel();
}

int StarAwardingMode::GetLevelUIdByIndex(int levelIndex) {
    return Catalogue().GetLevelEntry(levelIndex).LevelUId;
}

void StarAwardingMode::LoadCustomLevel(const CustomLevelData& customLevelData) {
    Catalogue().LoadCustomLevel(customLevelData);
}

void StarAwardingMode::AddStars(int stars) {
    SetTotalStars(std::int64_t{TotalStars()} + stars);
}

void StarAwardingMode::DeductStars(int stars) {
    SetTotalStars(std::int64_t{TotalStars()} - stars);
}

void StarAwardingMode::DeductAllStars() {
    SetTotalStars(0);
}

void StarAwardingMode::SetTotalStars(std::int64_t stars) {
    using Limits = std::numeric_limits<int>;
    // The sums arrive in 64 bits and are cut to the int range here, so 2147483647 plus 3 stays
    // 2147483647. Zero is no floor: 3 less 5 stores -2.
    _dbTotalStars.SetValue(static_cast<int>(std::clamp<std::int64_t>(stars, Limits::min(), Limits::max())));
    _stateSubscription.Notify(&IStarsUpdated::OnStarsUpdated);
}

} // namespace velkit
