#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Settings.h"
#include "engine/tween/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace tween {

class Track;

/// A loop count that never runs out.
inline constexpr int Forever = -1;

/// The controls of a tween. A handle is a cheap value and is always safe to use: on an empty one, or
/// once the tween is over, everything does nothing. Dropping it does not stop the tween.
class Playback {
public:
    /// Running, waiting out its delay or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// It reached its end, rather than being killed on the way.
    bool IsComplete() const;
    /// Seconds, over all loops and without the delay.
    float Duration() const;
    float Elapsed() const;

    /// Stops it where it is, or at its end if `complete`. `OnKill` fires either way.
    void Kill(bool complete = false) const;
    /// Jumps to the end and fires `OnComplete`; callbacks inside a sequence fire only on request.
    /// An endless tween cannot be completed.
    void Complete(bool withInnerCallbacks = false) const;
    void Pause() const;
    void Play() const;
    /// Goes back to the start values and plays again.
    void Restart() const;
    /// Goes back to the start values and pauses.
    void Rewind() const;

    /// `co_await tween.Finished()` goes on once the tween has completed or been killed.
    Wait Finished() const;

protected:
    void Configure(const std::function<void(Settings&)>& change) const;

    std::shared_ptr<Track> _track;

    friend class Sequence;
};

/// The settings that are chained onto a new tween or sequence.
template <class Self> class Chain : public Playback {
public:
    Self Ease(engine::Ease ease, float overshoot = DefaultOvershoot) const {
        return With(&Settings::Ease, ease).With(&Settings::Overshoot, overshoot);
    }

    /// Eases by a curve over the times 0 to 1.
    Self Ease(const Curve& curve) const { return With(&Settings::EaseCurve, curve); }

    Self Delay(float seconds) const { return With(&Settings::Delay, seconds); }

    /// `count` plays in all, or `Forever`.
    Self Loops(int count, LoopType type = LoopType::Restart) const {
        return With(&Settings::Loops, count).With(&Settings::Looping, type);
    }

    Self Speed(float speed) const { return With(&Settings::Speed, speed); }

    /// Runs on whatever the time scale is.
    Self Unscaled(bool unscaled = true) const { return With(&Settings::Unscaled, unscaled); }

    /// Stays active after completing, so that it can be restarted.
    Self KeepAlive() const { return With(&Settings::KeepAlive, true); }

    /// What `tween::Kill(target)` finds it by. At first that is what it animates, or its owner.
    Self Target(const Object& target) const { return With(&Settings::Target, &target); }

    /// What `tween::Kill(id)` finds it by.
    Self Id(std::string id) const { return With(&Settings::Id, std::move(id)); }

    /// It dies with this object too. Needed when a callback uses something that the animated node
    /// may outlive.
    Self Owner(const Object& owner) const {
        Configure([&](Settings& settings) { settings.Owners.emplace_back(owner); });
        return static_cast<const Self&>(*this);
    }

    /// Once, after the delay and just before the start value is read.
    Self OnStart(Action callback) const { return With(&Settings::OnStart, std::move(callback)); }
    Self OnUpdate(Action callback) const { return With(&Settings::OnUpdate, std::move(callback)); }
    /// At the end of every loop, the last included.
    Self OnLoop(Action callback) const { return With(&Settings::OnLoop, std::move(callback)); }
    Self OnComplete(Action callback) const { return With(&Settings::OnComplete, std::move(callback)); }
    /// When it is killed, and after completion; but not when an owner's end took it along.
    Self OnKill(Action callback) const { return With(&Settings::OnKill, std::move(callback)); }

private:
    template <class Field, class Given> Self With(Field Settings::*field, Given value) const {
        Configure([&](Settings& settings) { settings.*field = std::move(value); });
        return static_cast<const Self&>(*this);
    }
};

/// A running tween; it can hold a `Sequence` too. The functions of Tweens.h make them.
class Tween : public Chain<Tween> {
public:
    Tween() = default;
    Tween(const Playback& other) { Playback::operator=(other); }
    explicit Tween(std::shared_ptr<Track> track) { _track = std::move(track); }

    /// Starts from this value, which is applied at once, instead of the one at the first update.
    Tween From(const Value& start) const;
    /// The end value is an amount to add to the start value.
    Tween Relative() const;
};

/// Kills the tweens of a target, or with an id. Parts of sequences are left to their sequence.
void Kill(const Object& target, bool complete = false);
void Kill(const std::string& id, bool complete = false);
bool IsTweening(const Object& target);
/// How many tweens are playing or waiting, for finding leaks.
int RunningTweenCount();
/// The tweens and sequences that `work` started and that end of themselves: those that loop forever are left out,
/// and so are the parts of a sequence, which the sequence stands for.
std::vector<Tween> StartedBy(const Action& work);

/// Calls back after `seconds` of unscaled time (chain `.Unscaled(false)` for game time); never
/// inline, even after 0 seconds. `Kill()` on the result cancels it.
Tween DelayedCall(const Object& owner, float seconds, Action callback);

} // namespace tween

using tween::Tween;

} // namespace engine
