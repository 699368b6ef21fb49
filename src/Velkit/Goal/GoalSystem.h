/*
 * Owns the level's goal state and answers `IGoalSystem` from it without caching, so a change made
 * through `ProgressState` shows in the next query. The module's level callbacks touch only the
 * stored copy.
 */
#pragma once

#include "Velkit/Goal/GoalData.h"
#include "Velkit/Goal/GoalProgressState.h"
#include "Velkit/Goal/IGoalSystem.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

#include <optional>

namespace velkit {

/// Answers questions about the level's goals, and forgets their saved state when the level ends.
class GoalSystem : public Object, public IGoalSystem, public IModule {
public:
    explicit GoalSystem(bool isEnabled = false) : _isGoalSystemEnabled(isEnabled) {}

    GoalProgressState& ProgressState() { return _state; }

    // The lists in memory stay as they are, so queries go on answering about the ended level until
    // new goals are created.
    void LevelComplete() override { _state.ResetGoalState(); }
    void LevelFail() override { _state.ResetGoalState(); }
    void RestartLevel() override { _state.ResetGoalState(); }

    bool IsGoalSystemEnabled() const override { return _isGoalSystemEnabled; }
    // Tells whether a stored state exists, not whether a goal is still open.
    bool AreGoalsInProgress() const override { return _state.IsSaved(); }
    void UpdateGoalState(GoalType /*goalType*/, int /*subGoalID*/, int /*count*/) override {}

    bool HasGoal(GoalType goalType, int subGoalID) const override;
    bool IsGoalCompleted(GoalType goalType, int subGoalID) const override;
    int GoalCompletedAmount(GoalType goalType, int subGoalID) const override;
    int GoalRequiredAmount(GoalType goalType, int subGoalID) const override;
    float GoalProgressPercentage(GoalType goalType, int subGoalID) const override;

    // A level without goals counts as completed, since 0 equals 0, although its completed
    // percentage is 0.
    bool AllGoalsCompleted() const override { return TotalUniqueGoalsCompleted() == TotalUniquesGoals(); }
    int TotalUniquesGoals() const override { return static_cast<int>(_state.Required().size()); }
    int TotalUniqueGoalsCompleted() const override;
    float TotalUniqueGoalsCompletedPercentage() const override;
    int TotalGoals() const override;
    int TotalGoalsCompleted() const override { return 0; }
    float TotalGoalsCompletedPercentage() const override { return 0.0f; }

private:
    struct Amounts {
        int Reached;
        int Required;
    };

    // Empty if no entry matches, which the callers turn into false or -1.
    std::optional<GoalSystem::Amounts> Find(GoalType goalType, int subGoalID) const;

    // Only reported to callers: the queries answer from `_state` whichever value it has.
    bool _isGoalSystemEnabled;
    GoalProgressState _state;
};

} // namespace velkit
