#pragma once

#include "Velkit/Kit.h"

#include <vector>

namespace velkit {

NAMED_ENUM(GoalType, None, CollectItem, NPC, Vehicle);

/// An amount of something to collect in a level.
struct GoalData {
    velkit::GoalType GoalType = velkit::GoalType::None;
    int SubGoalID = 0;
    int Amount = 0;

    RECORD_FIELDS(GoalType, SubGoalID, Amount);
};

struct AllGoalsData {
    std::vector<GoalData> Goals;

    RECORD_FIELDS(Goals);
};

} // namespace velkit
