/*
 * Runs a state machine whose states each play a clip onto a pose. One shared Animators object
 * steps every live, enabled animator in the animation phase. A step takes the transitions that are
 * due, moves time on, shows the pose, fires the events passed, and then takes the transitions that
 * waited for the clip's end. Event callbacks may change state in the middle of a step, so the code
 * compares _entries before and after to drop work that belonged to the state left behind.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Frame times do not add up exactly; a clip this close to a moment has reached it.
constexpr double Tolerance = 1e-5;

/// Steps the application's animators in the animation phase.
class Animators final : public Object {
public:
    Animators() {
        Engine::Current().On(Phase::Animation).Subscribe(*this, [this] { Update(); });
    }

    void Add(Animator& animator) { _all.emplace_back(animator); }

private:
    void Update() {
        // Refs to destroyed animators read as null. They are dropped here, before the loop, so
        // that indices do not shift during it; one destroyed by a callback is caught by the null
        // check below.
        std::erase_if(_all, [](const Ref<Animator>& animator) { return !animator; });
        // By index, since an event may create more.
        for (std::size_t index = 0; index < _all.size(); ++index) {
            if (Animator* animator = _all[index].Get(); animator && animator->IsActiveAndEnabled()) {
                Guarded([&] { animator->Update(animator->IsUnscaled() ? Time::UnscaledDelta() : Time::Delta()); });
            }
        }
    }

    std::vector<Ref<Animator>> _all;
};

/// How many times a clip has played in full.
double Rounds(const Clip& clip, double time) {
    // At a length of 0.5, a time of 0.999995 already counts as two rounds. A clip without length
    // counts as played once, so its state can move on after its first step.
    return clip.Length() > 0 ? std::floor((time + Tolerance) / clip.Length()) : 1;
}

bool Repeats(const Clip& clip) {
    return clip.IsLooping() && clip.Length() > 0;
}

} // namespace

Animator& Animator::AddState(std::string name, Clip clip, StateOptions options) {
    if (!options.Then.empty()) {
        // This has to copy the name before the state below moves it away. The state that follows
        // may be added later, since it is looked up only when the transition is taken.
        AddTransition({.From = name, .To = options.Then, .AtEnd = true});
    }
    // Held by pointer, so that _current stays valid when the vector grows.
    _states.push_back(std::make_unique<State>(State{std::move(name), std::move(clip), std::move(options)}));
    if (!_current) {
        Enter(_states.front().get(), 0);
    }
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    // Those with a condition are tried before a plain "then".
    const auto isPlain = [](const Transition& way) { return way.If.empty() && way.Unless.empty(); };
    // A new conditional transition goes in front of the first plain one, and a plain one goes
    // last, so each kind keeps the order in which it was added. One with only a trigger is plain
    // too.
    const auto place = isPlain(transition) ? _transitions.end() : std::ranges::find_if(_transitions, isPlain);
    _transitions.insert(place, std::move(transition));
    return *this;
}

Animator& Animator::Unscaled() {
    _isUnscaled = true;
    return *this;
}

void Animator::OnCreate() {
    AppLocal<Animators>().Add(*this);
}

void Animator::OnDisable() {
    // Disabling the component alone leaves the node active, and then state and pose are kept.
    if (!GetNode().IsActiveInHierarchy()) {
        Rebind();
    }
}

const Animator::State* Animator::FindState(const std::string& name) const {
    const auto found = std::ranges::find_if(_states, [&](const auto& state) { return state->Name == name; });
    return found == _states.end() ? nullptr : found->get();
}

const Animator::State& Animator::RequireState(const std::string& name) const {
    const State* state = FindState(name);
    if (!state) {
        throw ArgumentError(fmt::format("The animator of {} has no state {}", GetNode().Path(), name));
    }
    return *state;
}

bool Animator::HasTransitionFor(const std::string& trigger) const {
    return std::ranges::find(_transitions, trigger, &Transition::Trigger) != _transitions.end();
}

void Animator::SetTrigger(const std::string& name) {
    if (!HasState(name) && !HasTransitionFor(name)) {
        Log::Warning("The animator of {} has no trigger {}", GetNode().Path(), name);
        return;
    }
    // A trigger set twice is pending once, in its latest place.
    ResetTrigger(name);
    _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(_triggers, name);
}

bool Animator::GetBool(const std::string& name) const {
    const bool* value = _bools.Find(name);
    return value && *value;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const State& next = RequireState(state);
    Enter(&next, 0);
    // Set after Enter, which zeroes the time. The state is still fresh, so the next step adds no
    // time and skips the events before this moment.
    _time = std::max(normalizedTime, 0.0f) * next.Motion.Length();
    if (IsActiveAndEnabled()) {
        ShowPose();
    }
}

void Animator::Rebind() {
    _triggers.clear();
    _bools.clear();
    Enter(_states.empty() ? nullptr : _states.front().get(), 0);
    _pose.Release();
}

float Animator::NormalizedTime() const {
    if (!_current) {
        return 0;
    }
    const float length = _current->Motion.Length();
    return length > 0 ? static_cast<float>((_time + (_isFresh ? 0 : Tolerance)) / length) : 1;
}

void Animator::Enter(const State* state, float blend) {
    _current = state;
    // Entering the current state again counts as well, which comparing state pointers would miss.
    ++_entries;
    _time = 0;
    _blend = blend;
    _isFresh = true;
    _isPosed = false;
    _isSettled = false;
}

const Animator::State* Animator::NextState(const std::string& trigger, bool atEnd) const {
    // A trigger that no transition names goes straight to the state of its own name, without
    // waiting for the clip's end.
    if (!trigger.empty() && !HasTransitionFor(trigger)) {
        return FindState(trigger);
    }
    for (const Transition& way : _transitions) {
        // A bool alone must not restart, in every frame, the state that it has led to.
        const bool leavesHere = way.From.empty() ? !trigger.empty() || !IsInState(way.To) : IsInState(way.From);
        const bool boolsAgree = (way.If.empty() || GetBool(way.If)) && !GetBool(way.Unless);
        if (way.Trigger == trigger && leavesHere && boolsAgree && (atEnd || !way.AtEnd)) {
            return &RequireState(way.To);
        }
    }
    return nullptr;
}

void Animator::TakeTransitions(bool atEnd) {
    const unsigned entries = _entries;
    // Walks a copy, since ResetTrigger erases from the list. Once a trigger has changed the state,
    // atEnd no longer applies, because it spoke of the clip that was left.
    for (const std::string& trigger : std::vector(_triggers)) {
        if (const State* next = NextState(trigger, atEnd && entries == _entries)) {
            ResetTrigger(trigger);
            Enter(next, next->Options.Blend);
        }
    }
    if (const State* next = entries == _entries ? NextState("", atEnd) : nullptr) {
        Enter(next, next->Options.Blend);
    }
}

void Animator::Update(float seconds) {
    if (!_current) {
        return;
    }
    TakeTransitions(false);
    if (Advance(std::max(seconds * _speed, 0.0f))) {
        TakeTransitions(true);
    }
    // A state entered at the clip's end or by an event has not been shown yet. Without this, the
    // old state's pose would stay for one more frame.
    if (_isFresh && IsActiveAndEnabled()) {
        ShowPose();
    }
}

bool Animator::Advance(double seconds) {
    const Clip& clip = _current->Motion;
    const unsigned entries = _entries;
    // A state's first frame shows its very start, and fires the events that stand there.
    const bool isFirst = std::exchange(_isFresh, false);
    const double before = _time;
    _time += isFirst ? 0 : seconds;
    // A looping clip ends only in the step that crosses a loop's end: at a length of 0.5, going
    // from 0.48 to 0.52 does, and going on to 0.56 does not. Any other clip stays ended, so a bool
    // set later can still release a waiting transition.
    const bool hasEnded = Rounds(clip, _time) > (Repeats(clip) ? Rounds(clip, before) : 0);
    ShowPose();
    if (entries == _entries) {
        // An event at 0 is due at -Tolerance, which is not after a start of 0. Starting at -2 *
        // Tolerance lets the first step fire it.
        FireEvents(isFirst ? before - 2 * Tolerance : before, _time);
    }
    return hasEnded && entries == _entries;
}

void Animator::ShowPose() {
    if (_isSettled) {
        return;
    }
    const Clip& clip = _current->Motion;
    if (!std::exchange(_isPosed, true)) {
        _pose.Enter(clip);
    }
    const bool hasPlayed = !Repeats(clip) && Rounds(clip, _time) >= 1;
    const double inClip = Repeats(clip) ? std::fmod(_time, clip.Length()) : _time;
    // With no blend the first case holds even at time 0, so there is no division by zero.
    const float weight = _time >= _blend ? 1 : Eased(Ease::OutSine, static_cast<float>(_time) / _blend);
    // A clip shorter than its blend goes on being shown at its last frame until the blend is
    // complete.
    _isSettled = hasPlayed && weight >= 1;
    _pose.Show(clip, hasPlayed ? clip.Length() : static_cast<float>(inClip), weight);
}

void Animator::FireEvents(double from, double to) {
    const Clip& clip = _current->Motion;
    const unsigned entries = _entries;
    // Going from 0.48 to 0.52 in a loop of 0.5 checks rounds 0 and 1, so an event at the loop's
    // end and one at the next start both fire, in that order.
    const double lastRound = Repeats(clip) ? Rounds(clip, to) : 0;
    // Two loops at most, however long the frame was.
    for (double round = std::max(lastRound - 1, 0.0); round <= lastRound; ++round) {
        for (const auto& [time, callback] : clip.Events()) {
            const double due = round * clip.Length() + time - Tolerance;
            if (due > from && due <= to && entries == _entries) {
                Guarded([&] { Invoke(callback); });
            }
        }
    }
}

} // namespace engine
