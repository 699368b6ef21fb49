#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Pose.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct StateOptions {
    /// The state that follows when the clip has played; without one it holds its last frame.
    std::string Then{};
    /// Seconds over which it takes over from the pose before.
    float Blend = 0;
};

/// A way from one state to another, taken when everything it names holds.
struct Transition {
    /// Empty for any state.
    std::string From{};
    std::string To{};
    std::string Trigger{};
    /// A bool that must be set, and one that must not be.
    std::string If{};
    std::string Unless{};
    /// Waits for the end of the clip, or of its current loop.
    bool AtEnd = false;
};

/// Plays one of its clips at a time. It begins in the first state added, and begins again whenever its
/// node is activated. A trigger plays the state of its own name, unless a transition names that trigger:
///
///     lock.Add<Animator>()
///         .AddState("Idle")
///         .AddState("Wobble", Clip().Rotate(icon, {{0, 0}, {0.1f, 12}, {0.3f, 0}}), {.Then = "Idle"});
///
/// `SetEnabled(false)` freezes it where it is.
class Animator final : public Component {
public:
    /// With no clip, a state shows everything at rest.
    Animator& AddState(std::string name, Clip clip = {}, StateOptions options = {});
    Animator& AddTransition(Transition transition);

    /// Takes effect in this frame's animation step, or stays pending until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { _bools.Set(name, value); }
    bool GetBool(const std::string& name) const;

    /// Starts a state at once, also the current one anew. Throws when there is no such state.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Back to the first state, with everything at rest and no trigger or bool set.
    void Rebind();
    /// The frame's step. `Update(0)` applies pending triggers and shows the result now.
    void Update(float seconds);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Runs on whatever the time scale is.
    Animator& Unscaled();
    bool IsUnscaled() const { return _isUnscaled; }

    bool HasState(const std::string& name) const { return FindState(name) != nullptr; }
    /// Empty when it has no states.
    std::string CurrentState() const { return _current ? _current->Name : ""; }
    bool IsInState(const std::string& name) const { return _current && _current->Name == name; }
    /// How many times over the current clip has played: 1 at its end, and growing after that.
    float NormalizedTime() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct State {
        std::string Name;
        Clip Motion;
        StateOptions Options;
    };

    const State* FindState(const std::string& name) const;
    const State& RequireState(const std::string& name) const;
    bool HasTransitionFor(const std::string& trigger) const;
    /// The state that `trigger` (or, for an empty one, the bools and the time) leads to now, or null.
    const State* NextState(const std::string& trigger, bool atEnd) const;
    void TakeTransitions(bool atEnd);
    void Enter(const State* state, float blend);
    /// Moves time on, and says whether the clip or a loop of it has ended.
    bool Advance(double seconds);
    void ShowPose();
    void FireEvents(double from, double to);

    std::vector<std::unique_ptr<State>> _states;
    std::vector<Transition> _transitions;
    std::vector<std::string> _triggers;
    OrderedMap<std::string, bool> _bools;
    Pose _pose;

    const State* _current = nullptr;
    /// Counts the states entered, to notice that an event's callback has changed state.
    unsigned _entries = 0;
    double _time = 0;
    float _blend = 0;
    /// The current state has had no step yet.
    bool _isFresh = true;
    /// The pose has taken up the current clip.
    bool _isPosed = false;
    /// The last frame is showing, so the nodes are left alone.
    bool _isSettled = false;
    float _speed = 1;
    bool _isUnscaled = false;
};

} // namespace engine
