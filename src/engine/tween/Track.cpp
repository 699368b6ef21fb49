/*
 * Turns frame time into a playhead position and that into shown moments and callbacks. `Advance`
 * uses up the delay and calls `Seek`, which catches up on finished loops, shows the current one
 * and ends the track when it is done. Callbacks may move or kill the very track that fires them,
 * so each step compares the revision afterwards and gives up if it has changed.
 */
#include "engine/tween/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

Track::Track(const Object& owner) {
    Options.Target = owner;
    Options.Owners.emplace_back(owner);
}

bool Track::HasOwners() const {
    return std::ranges::all_of(Options.Owners, [](const auto& owner) { return bool(owner); });
}

bool Track::IsAlive() const {
    return !_killed && HasOwners();
}

bool Track::IsEndless() const {
    return std::isinf(Length());
}

// Zero loops count as one; a negative count is endless, whatever the cycle's length.
double Track::Length() const {
    return Options.Loops < 0 ? std::numeric_limits<double>::infinity() : CycleLength() * std::max(Options.Loops, 1);
}

float Track::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    return Options.EaseCurve ? Options.EaseCurve->Evaluate(t) : engine::Eased(Options.Ease, t, Options.Overshoot);
}

// Speed scales the delay too. With 0.1 seconds still to wait, a step of 0.3 moves the playhead by
// the remaining 0.2.
void Track::Advance(double seconds) {
    seconds *= Options.Speed;
    const double stillToWait = std::max(Options.Delay - _waited, 0.0);
    _waited += seconds;
    if (seconds + TimeTolerance >= stillToWait) {
        Seek(_position + std::max(seconds - stillToWait, 0.0), Calls::All);
    }
}

void Track::Seek(double position, Calls calls) {
    if (!IsAlive()) {
        return;
    }
    const unsigned revision = ++_revision;
    // The flag is set before the callback runs, so a seek from inside `OnStart` does not fire it
    // again. `Begin` comes after, so the start values include what `OnStart` changed. `Rewind`
    // resets neither flag.
    if (!std::exchange(_announced, true) && !Fire(Options.OnStart, calls)) {
        return;
    }
    if (!std::exchange(_started, true)) {
        Begin();
    }

    const double cycle = CycleLength();
    const bool wasComplete = _complete;
    const bool atEnd = position + TimeTolerance >= Length();
    _position = atEnd ? Length() : std::max(position, 0.0);
    _complete = atEnd;

    int loop = _loop;
    // The end counts as progress 1 of the last loop, not 0 of the next. With 3 loops of 2 seconds,
    // position 5 is loop 2 at 0.5, and position 6 is loop 2 at 1. An endless track with a cycle of
    // no length also stays at 1.
    double progress = 1;
    if (atEnd) {
        loop = std::max(Options.Loops, 1) - 1;
    } else if (cycle > 0) {
        // The cap keeps the cast within the range of an int.
        const double cycles = std::min(_position / cycle, 1e9);
        loop = static_cast<int>(cycles);
        progress = cycles - loop;
    }
    if (!FinishLoopsBefore(loop, calls)) {
        return;
    }
    ShowInLoop(progress, calls);
    if (IsInterrupted(revision) || !Fire(Options.OnUpdate, calls) || !atEnd) {
        return;
    }
    // `FinishLoopsBefore` stops short of the last loop, so its `OnLoop` fires here, and not again
    // if a finished track is sought to its end once more.
    if (!wasComplete && !(Fire(Options.OnLoop, calls) && Fire(Options.OnComplete, calls))) {
        return;
    }
    if (!Nested && !Options.KeepAlive) {
        Kill();
    }
}

bool Track::FinishLoopsBefore(int loop, Calls calls) {
    // A very short loop in a long frame is not worth replaying round by round.
    constexpr int MostLoopsInAFrame = 64;
    const unsigned revision = _revision;
    // Seeking back lowers the loop at once, without callbacks. A jump from loop 0 to 100 replays
    // only 36 to 99.
    _loop = std::clamp(_loop, loop - MostLoopsInAFrame, loop);
    while (_loop < loop) {
        ShowInLoop(1, calls);
        if (IsInterrupted(revision) || !Fire(Options.OnLoop, calls)) {
            return false;
        }
        ++_loop;
        // A yoyo's next loop starts where this one ended, so there is nothing to put back.
        if (Options.Looping != LoopType::Yoyo) {
            Reset();
        }
    }
    return true;
}

void Track::ShowInLoop(double progress, Calls calls) {
    const bool returning = Options.Looping == LoopType::Yoyo && _loop % 2 == 1;
    Show(returning ? 1 - progress : progress, _loop, calls);
}

// The callback comes by value, so it outlasts `End` clearing the options while it runs.
bool Track::Fire(Action callback, Calls calls) {
    const unsigned revision = _revision;
    if (callback && calls != Calls::None) {
        Guarded(callback);
    }
    return !IsInterrupted(revision);
}

void Track::Complete(Calls calls) {
    if (!_complete && !IsEndless()) {
        Seek(Length(), calls);
    }
}

void Track::Rewind() {
    if (!IsAlive()) {
        return;
    }
    ++_revision;
    _waited = 0;
    _position = 0;
    _loop = 0;
    _complete = false;
    // Before the first update no start values have been read, so there is nothing to show.
    if (_started) {
        Show(0, 0, Calls::None);
        Reset();
    }
}

void Track::Kill() {
    End(false);
}

void Track::Abandon() {
    End(true);
}

void Track::End(bool silently) {
    if (_killed) {
        return;
    }
    // Set first, so that a kill from within `Release` or `OnKill` returns at once.
    _killed = true;
    ++_revision;
    // Callbacks may hold the handle; dropping them ends that cycle of ownership.
    const Action onKill = std::exchange(Options.OnKill, {});
    Options.OnStart = Options.OnUpdate = Options.OnLoop = Options.OnComplete = {};
    silently = silently || !HasOwners();
    Release(silently);
    if (onKill && !silently) {
        Guarded(onKill);
    }
}

} // namespace engine::tween
