/*
 * Keeps the required and the reached amounts as two lists, and stores only the reached one, as
 * JSON.
 */
#include "Velkit/Goal/GoalProgressState.h"

namespace velkit {

void GoalProgressState::CreateGoalsData(const AllGoalsData& goals) {
    _goalsData = goals;
    _goalsProgressData = goals;
    // Types and IDs stay, so entries match by index.
    for (GoalData& goal : _goalsProgressData.Goals) {
        goal.Amount = 0;
    }
    SaveProgress();
}

void GoalProgressState::SaveProgress() {
    _dbGoalState.SetValue(ToJson(_goalsProgressData).Dump());
}

void GoalProgressState::LoadProgress() {
    if (IsSaved()) {
        TryPopulate(_goalsProgressData, _dbGoalState.GetValue(), "the saved goals");
    }
}

} // namespace velkit
