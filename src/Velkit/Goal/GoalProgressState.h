#pragma once

#include "Velkit/Goal/GoalData.h"
#include "Velkit/Variables/DBVariable.h"

#include <vector>

namespace velkit {

/// The amounts that a level's goals require, and those reached, entry for entry.
class GoalProgressState {
public:
    const std::vector<GoalData>& Required() const { return _goalsData.Goals; }
    const std::vector<GoalData>& Reached() const { return _goalsProgressData.Goals; }
    bool IsSaved() const { return !_dbGoalState.GetValue().empty(); }

    void CreateGoalsData(const AllGoalsData& goals);
    void SaveProgress();
    void LoadProgress();
    void ResetGoalState() { _dbGoalState.ResetToDefault(); }

private:
    DBString _dbGoalState{"GoalState"};
    AllGoalsData _goalsData;
    AllGoalsData _goalsProgressData;
};

} // namespace velkit
