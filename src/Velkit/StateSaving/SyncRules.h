#pragma once

#include "Velkit/StateSaving/StateSavingRemoteData.h"

namespace velkit {

NAMED_ENUM(SyncStatus, ForceSync, ForcePush, FetchState, SaveState, AllSet);

/// The cloud save's decisions, apart from the reading and writing.
namespace SyncRules {

// An operator sets one of these in the "UserState" document to force a restore, or a push.
inline constexpr std::string_view ForceSyncKey = "ForceSync";
inline constexpr std::string_view ForcePushKey = "ForcePush";

bool IsFlagSet(const Json& fields, std::string_view flag);
/// Which side wins, given the "UserState" document's fields. One flag decides; with both or neither, the level.
SyncStatus GetSyncStatus(const StateSavingRemoteData& settings, const Json& fields, std::string_view levelKey,
                         int localLevel);

bool CanSaveState(const StateSavingRemoteData& settings, int currentLevel, int64_t levelsPlayedSinceLastSave);
/// As `CanSaveState`, counting from the point of the save grid at or below the last save.
bool IsInSaveWindow(const StateSavingRemoteData& settings, int currentLevel, int lastSavedLevel);
bool IsFullSaveRequired(const StateSavingRemoteData& settings, int currentLevel, int64_t now, int64_t lastFullSaveTime);

} // namespace SyncRules
} // namespace velkit
