/*
 * Answers goal queries from the two lists in `GoalProgressState`. Queries about one goal go
 * through `Find`, which pairs its reached and required amounts by index, and the count of
 * completed goals uses the same lookup for each required entry.
 */
#include "Velkit/Goal/GoalSystem.h"

#include <algorithm>

namespace velkit {

namespace {

float Share(int part, int whole) {
    // Gives a share, not a percentage: 3 of 4 is 0.75. A whole of 0 gives 0 instead of dividing by
    // it.
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

bool GoalSystem::HasGoal(GoalType goalType, int subGoalID) const {
    return Find(goalType, subGoalID).has_value();
}

bool GoalSystem::IsGoalCompleted(GoalType goalType, int subGoalID) const {
    const auto goal = Find(goalType, subGoalID);
    // A goal that requires 0 is complete from the start.
    return goal && goal->Reached == goal->Required;
}

int GoalSystem::GoalCompletedAmount(GoalType goalType, int subGoalID) const {
    const auto goal = Find(goalType, subGoalID);
    return goal ? goal->Reached : -1;
}

int GoalSystem::GoalRequiredAmount(GoalType goalType, int subGoalID) const {
    const auto goal = Find(goalType, subGoalID);
    return goal ? goal->Required : -1;
}

float GoalSystem::GoalProgressPercentage(GoalType goalType, int subGoalID) const {
    const auto goal = Find(goalType, subGoalID);
    return goal ? Share(goal->Reached, goal->Required) : -1.0f;
}

int GoalSystem::TotalUniqueGoalsCompleted() const {
    return static_cast<int>(std::ranges::count_if(
        _state.Required(), [this](const GoalData& goal) { return IsGoalCompleted(goal.GoalType, goal.SubGoalID); }));
}

float GoalSystem::TotalUniqueGoalsCompletedPercentage() const {
    return Share(TotalUniqueGoalsCompleted(), TotalUniquesGoals());
}

int GoalSystem::TotalGoals() const {
    int total = 0;
    for (const GoalData& goal : _state.Required()) {
        total += goal.Amount;
    }
    return total;
}

std::optional<GoalSystem::Amounts> GoalSystem::Find(GoalType goalType, int subGoalID) const {
    // Loaded progress can differ in length from the required list, so the shorter one sets the
    // bound. The first match wins if a type and ID occur twice.
    for (std::size_t i = 0; i < std::min(_state.Reached().size(), _state.Required().size()); ++i) {
        const GoalData& goal = _state.Reached()[i];
        if (goal.GoalType == goalType && goal.SubGoalID == subGoalID) {
            return Amounts{goal.Amount, _state.Required()[i].Amount};
        }
    }
    return std::nullopt;
}

} // namespace velkit
