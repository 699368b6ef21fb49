#pragma once

#include "Velkit/Kit.h"

namespace velkit {

struct MissionData {
    int mission_id = 0;
    std::string mission_name;
    std::string mission_type;
    int mission_attempt = 0;
    RECORD_FIELDS(mission_id, mission_name, mission_type, mission_attempt);
};

/// The state of the game as analytics speaks of it, read at the moment of asking.
namespace AnalyticsTracker {

/// As the player counts.
int GetCurrentLevel();
MissionData GetMissionData(int level = GetCurrentLevel());
/// "gold_pass", "active" or "inactive".
std::string GetBattlePassActivityStatus();
std::string GetCurrentVersion();
/// What every event of the publisher's analytics carries.
Json GetCommonParameters(bool isDevEnabled);

} // namespace AnalyticsTracker
} // namespace velkit
