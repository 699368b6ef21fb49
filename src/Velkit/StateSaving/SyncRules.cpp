/*
 * Decides from the remote settings, the cloud's fields and local counters whether to save, fetch
 * or leave things alone; it keeps no state. `GetSyncStatus` weighs the operator's flags first and
 * the levels second, while the save checks share `CanSaveState` as their common threshold.
 */
#include "Velkit/StateSaving/SyncRules.h"

#include "Velkit/Level/LevelCounter.h"

namespace velkit::SyncRules {
namespace {

constexpr int64_t SecondsPerHour = 3600;

/// A period of 0 never comes round.
int64_t Remainder(int64_t value, int64_t period) {
    return period == 0 ? value : value % period;
}

// A missing field saves regardless of the settings, and an unusable level counts as 0. With saves
// from level 5 and every 3 levels, local 12 fetches against cloud 13, rests against 10 and saves
// against 9.
SyncStatus GetSyncStatusByLevel(const StateSavingRemoteData& settings, const Json* cloudField, int localLevel) {
    if (!cloudField) {
        return SyncStatus::SaveState;
    }
    const bool isLevel = cloudField->IsInteger() && IsLevelInRange(cloudField->AsInt64());
    const int64_t cloudLevel = isLevel ? cloudField->AsInt() : 0;
    if (localLevel < cloudLevel) {
        return SyncStatus::FetchState;
    }
    return CanSaveState(settings, localLevel, localLevel - cloudLevel) ? SyncStatus::SaveState : SyncStatus::AllSet;
}

} // namespace

// Accepts `true` or the integer 1; a missing field or a value of another type reads as unset.
bool IsFlagSet(const Json& fields, std::string_view flag) {
    const Json* value = fields.Find(flag);
    return value && (value->IsBool() ? value->AsBool() : value->IsInteger() && value->AsInt64() == 1);
}

SyncStatus GetSyncStatus(const StateSavingRemoteData& settings, const Json& fields, std::string_view levelKey,
                         int localLevel) {
    const bool forcePush = IsFlagSet(fields, ForcePushKey);
    if (forcePush != IsFlagSet(fields, ForceSyncKey)) {
        return forcePush ? SyncStatus::ForcePush : SyncStatus::ForceSync;
    }
    return GetSyncStatusByLevel(settings, fields.Find(levelKey), localLevel);
}

bool CanSaveState(const StateSavingRemoteData& settings, int currentLevel, int64_t levelsPlayedSinceLastSave) {
    return currentLevel >= settings.StartSavingAfterLevel && levelsPlayedSinceLastSave >= settings.SaveAfterEveryLevel;
}

// Snapping keeps saves on the grid after a late one. With start 10, period 5 and last save 17,
// `last` becomes 17 - 2 = 15, so level 20 saves instead of 22. A period of 0 snaps to the start
// itself.
bool IsInSaveWindow(const StateSavingRemoteData& settings, int currentLevel, int lastSavedLevel) {
    int64_t last = lastSavedLevel;
    if (last > settings.StartSavingAfterLevel) {
        last -= Remainder(last - settings.StartSavingAfterLevel, settings.SaveAfterEveryLevel);
    }
    return CanSaveState(settings, currentLevel, currentLevel - last);
}

// The time test is strict: with 24 hours, a save exactly 86400 seconds old is still fresh. `now`
// must be in seconds.
bool IsFullSaveRequired(const StateSavingRemoteData& settings, int currentLevel, int64_t now,
                        int64_t lastFullSaveTime) {
    return settings.IsFullSaveEnabled &&
           (Remainder(currentLevel, settings.FullSaveAfterLevels) == 0 ||
            lastFullSaveTime < now - settings.FullSaveRequiredAfterHours * SecondsPerHour);
}

} // namespace velkit::SyncRules
