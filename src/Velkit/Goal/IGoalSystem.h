#pragma once

#include "Velkit/Goal/GoalData.h"

namespace velkit {

/// Things to collect in a level. The puzzle has none, so nothing moves them.
class IGoalSystem {
public:
    virtual ~IGoalSystem() = default;

    virtual bool IsGoalSystemEnabled() const = 0;
    virtual bool AreGoalsInProgress() const = 0;
    virtual void UpdateGoalState(GoalType goalType, int subGoalID, int count) = 0;

    virtual bool HasGoal(GoalType goalType, int subGoalID) const = 0;
    virtual bool IsGoalCompleted(GoalType goalType, int subGoalID) const = 0;
    // These three answer -1 for a goal that the level does not have.
    virtual int GoalCompletedAmount(GoalType goalType, int subGoalID) const = 0;
    virtual int GoalRequiredAmount(GoalType goalType, int subGoalID) const = 0;
    virtual float GoalProgressPercentage(GoalType goalType, int subGoalID) const = 0;

    virtual bool AllGoalsCompleted() const = 0;
    virtual int TotalUniquesGoals() const = 0;
    virtual int TotalUniqueGoalsCompleted() const = 0;
    virtual float TotalUniqueGoalsCompletedPercentage() const = 0;
    /// The sum of the required amounts.
    virtual int TotalGoals() const = 0;
    virtual int TotalGoalsCompleted() const = 0;
    virtual float TotalGoalsCompletedPercentage() const = 0;
};

} // namespace velkit
