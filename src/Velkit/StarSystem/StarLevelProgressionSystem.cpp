/*
 * Keeps one record of stars per level and feeds each gain into the mode's star total. A win enters
 * through LevelComplete, which updates the record, the total and the saved text; the level
 * choosers then read the same records to find what to play next. Initialize must come first, since
 * most of the other methods work through the mode it sets. Level indexes count from 0, while zone
 * bounds count from 1, hence the "- 1" wherever the two meet.
 */
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"

#include "Velkit/Events/EventManager.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/Meta/Saga/SagaZoneData.h"
#include "Velkit/StarSystem/FullStars.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"

#include <algorithm>
#include <limits>

namespace velkit {

namespace {

/// Under a meta without gates, all levels are one zone.
SagaZoneData ZoneOf(int level) {
    const SagaGatedMeta* saga = SagaGatedMeta::Active();
    return saga ? saga->GetCurrentZoneData(level)
                : SagaZoneData{.StartLevel = 1, .EndLevel = std::numeric_limits<int>::max()};
}

} // namespace

void StarLevelProgressionSystem::Initialize(IStarLevelSystem& mode) {
    _mode = mode;
    LoadData();
    EventManager::OnForceUpdateStars().AddObserver(*this, &StarLevelProgressionSystem::ForceSetStars);
}

void StarLevelProgressionSystem::LevelComplete(const StarLevelProgressionData& levelData) {
    const StarLevelProgressionData* saved = Find(levelData.LevelID);
    // Only the improvement counts: a win with 3 over a saved 1 earns 2, and a later win with 2
    // earns 0 and leaves the record at 3.
    _starsEarned = std::max(levelData.StarsEarned - (saved ? saved->StarsEarned : 0), 0);
    if (!saved) {
        _levels.push_back(levelData);
    } else {
        // Find gives a pointer to const, so its offset in the list is used to reach the entry that
        // can be written.
        _levels[saved - _levels.data()].StarsEarned += _starsEarned;
    }
    _mode->AddStars(_starsEarned);
    SaveData();
}

int StarLevelProgressionSystem::GetLevelStars(int index) const {
    const StarLevelProgressionData* saved = Find(index);
    // A level won with 0 stars reads as 1, so that 0 is left to mean that there is no record.
    return saved ? std::max(std::min(saved->StarsEarned, _mode->StarsCount()), 1) : 0;
}

bool StarLevelProgressionSystem::IsReplayRequired(int index) const {
    const StarLevelProgressionData* saved = Find(index);
    return saved && saved->StarsEarned < _mode->StarsCount();
}

int StarLevelProgressionSystem::GetSavedLevelUID(int level) const {
    const StarLevelProgressionData* saved = Find(level);
    // A UID of 0 means none was recorded, as after AddStarsForLevelJump; the level index then
    // stands in for it.
    return saved && saved->LevelUID != 0 ? saved->LevelUID : level;
}

int StarLevelProgressionSystem::GetNextLevelToLoad() const {
    const int frontier = _mode->MaxUnlockedLevel();
    const int lastOfZone = ZoneOf(frontier).EndLevel - 1;
    // At the zone's last level, the frontier is open only until that level has a record. After
    // that, or beyond the zone, a level to replay is chosen instead.
    const bool isFrontierOpen = frontier < lastOfZone || (frontier == lastOfZone && !HasPlayedLevel(frontier));
    return isFrontierOpen ? frontier : GetNearestLowestStarLevel();
}

int StarLevelProgressionSystem::GetNearestLowestStarLevel() const {
    const int last = _mode->LastLevelId();
    // A level without a record reads as 0 stars, so it is returned here as well.
    if (GetLevelStars(last) < FullStars) {
        return last;
    }
    // From level 5 the order is 6, 4, 7, 3. In an unbroken run of n levels no two are more than n
    // - 1 apart, so the bound covers the whole run.
    for (int distance = 1; distance < std::ssize(_levels); ++distance) {
        for (const int level : {last + distance, last - distance}) {
            if (HasPlayedLevel(level) && GetLevelStars(level) < FullStars) {
                return level;
            }
        }
    }
    return last;
}

int StarLevelProgressionSystem::GetLowestStarLevel() const {
    // Replays update a record in place, so walking from the back goes by first win, not by latest
    // play.
    for (auto level = _levels.rbegin(); level != _levels.rend(); ++level) {
        if (level->StarsEarned < FullStars) {
            return level->LevelID;
        }
    }
    // With nothing short of stars, the newest record is chosen, or the frontier when there are no
    // records.
    return _levels.empty() ? _mode->MaxUnlockedLevel() : _levels.back().LevelID;
}

void StarLevelProgressionSystem::AddStarsForLevelJump(int level, int starsToAdd) {
    _levels.clear();
    DeductAllStars();
    // If the zone starts at 5 and the jump is to level 7, records are made for 4, 5 and 6, and the
    // total becomes three times starsToAdd.
    const int first = ZoneOf(level).StartLevel - 1;
    for (int index = first; index < level; ++index) {
        _levels.push_back({index, 0, starsToAdd});
    }
    SaveData();
    _mode->AddStars(starsToAdd * (level - first));
}

void StarLevelProgressionSystem::SyncLevels() {
    const int active = _mode->ActiveLevelId();
    const int zoneStart = ZoneOf(active).StartLevel;
    const int lastSaved = _levels.empty() ? 0 : _levels.back().LevelID;
    // With 11 as the last record, a zone from index 10 and level 15 active, filling starts at 12
    // and adds three levels, or 9 stars. The lower bound keeps it out of earlier zones; the upper
    // one makes it add nothing when the record is at or past the active level. std::clamp requires
    // that the active level is not before the zone's first index.
    const int first = std::clamp(_levels.empty() ? 0 : lastSaved + 1, zoneStart - 1, active);
    for (int index = first; index < active; ++index) {
        if (!HasPlayedLevel(index)) {
            _levels.push_back({index, _mode->GetLevelUIdByIndex(index), FullStars});
        }
    }
    // Stars of another zone do not carry over. The total must be cleared before the addition
    // below, or the new stars would go too.
    if (ZoneOf(lastSaved).StartLevel != zoneStart) {
        DeductAllStars();
    }
    _mode->AddStars(FullStars * (active - first));
}

void StarLevelProgressionSystem::ClearPreviousZoneData() {
    ClearDataBelow(ZoneOf(_mode->MaxUnlockedLevel()).StartLevel - 1);
}

void StarLevelProgressionSystem::ClearDataBelow(int first) {
    std::erase_if(_levels, [first](const StarLevelProgressionData& level) { return level.LevelID < first; });
    SaveData();
}

void StarLevelProgressionSystem::ResetData() {
    _levels.clear();
    SaveData();
}

void StarLevelProgressionSystem::ForceSetStars(int starsToAdd) {
    // Clearing first makes this replace the total rather than raise it; the level records are
    // untouched.
    DeductAllStars();
    _mode->AddStars(starsToAdd);
}

void StarLevelProgressionSystem::DeductStars(int stars) {
    _mode->DeductStars(stars);
}

void StarLevelProgressionSystem::DeductAllStars() {
    _mode->DeductAllStars();
}

void StarLevelProgressionSystem::LoadData() {
    // Starting from an empty list lets a repeated load replace the records instead of merging with
    // them.
    _levels.clear();
    std::vector<StarLevelProgressionData> saved;
    if (!_dbStarsInLevelProgress.GetValue().empty()) {
        TryPopulate(saved, _dbStarsInLevelProgress.GetValue(), "the saved stars");
    }
    for (const StarLevelProgressionData& level : saved) {
        if (level.LevelID < 0 || level.StarsEarned < 0) {
            Log::Warning("Dropped the saved stars of level {}", level.LevelID);
        } else if (const StarLevelProgressionData* twin = Find(level.LevelID)) {
            // A damaged save never costs the player stars: of two results for one level, the better one stands.
            Log::Warning("The stars of level {} were saved twice", level.LevelID);
            if (level.StarsEarned > twin->StarsEarned) {
                // The better result takes over the earlier one's place, which keeps the order of
                // first wins.
                _levels[twin - _levels.data()] = level;
            }
        } else {
            _levels.push_back(level);
        }
    }
}

void StarLevelProgressionSystem::SaveData() {
    _dbStarsInLevelProgress.SetValue(ToJson(_levels).Dump());
}

// The result points into _levels, so it must not be used after the list grows or shrinks.
const StarLevelProgressionData* StarLevelProgressionSystem::Find(int level) const {
    const auto found = std::ranges::find(_levels, level, &StarLevelProgressionData::LevelID);
    return found == _levels.end() ? nullptr : &*found;
}

} // namespace velkit
