/*
 * Records the order in which a state manager leaves and enters its states. Each state appends
 * "+name" or "-name" to one string owned by the machine, so a whole run can be compared as a
 * single line.
 */
#include "Velkit/StateMachine/StateManager.h"

#include <gtest/gtest.h>

using namespace velkit;

namespace {

enum class Door { Open, Shut, Missing };

struct NotedState : BaseState<Door> {
    NotedState(Door key, std::string name, std::string& notes) : BaseState(key), Name(std::move(name)), Notes(notes) {}
    void EnterState() override { Notes += "+" + Name; }
    void ExitState() override { Notes += "-" + Name; }
    void UpdateState() override {}
    std::string Name;
    std::string& Notes;
};

struct Machine : StateManager<Door> {
    Machine() {
        AddState<NotedState>(Door::Open, "open", Notes);
        AddState<NotedState>(Door::Shut, "replaced", Notes);
        // Uses the same key as the line above; the later state wins, so "replaced" must never
        // appear in the notes.
        AddState<NotedState>(Door::Shut, "shut", Notes);
        Initialize();
        // Set directly and not through a transition, so the notes don't begin with "+open".
        _CurrentState = _States.at(Door::Open);
    }
    std::string Notes;
};

TEST(StateManagerTest, ExitsBeforeEnteringAndStaysPutForAnUnknownKey) {
    Machine machine;
    machine.TransitionToState(Door::Shut);
    machine.TransitionToState(Door::Shut);
    EXPECT_THROW(machine.TransitionToState(Door::Missing), InvalidOperationError);
    // Going to the current state again leaves and re-enters it. The unknown key throws before
    // anything is left, so it adds no "-shut".
    EXPECT_EQ(machine.Notes, "-open+shut-shut+shut");
}

} // namespace
