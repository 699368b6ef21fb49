/*
 * Forwards the controls of a handle to the track it shares with its copies. An empty handle is
 * caught here by the null checks, while a track that is over mostly ignores the calls itself.
 * Settings reach the track's options through `Configure`, and only while it is active.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Track.h"

namespace engine::tween {

bool Playback::IsActive() const {
    return _track && _track->IsAlive();
}

bool Playback::IsPlaying() const {
    return IsActive() && !_track->Paused && !_track->IsComplete();
}

// Stays true after the track is killed, which tells a finished tween from a cancelled one.
bool Playback::IsComplete() const {
    return _track && _track->IsComplete();
}

// Infinite for an endless tween.
float Playback::Duration() const {
    return _track ? static_cast<float>(_track->Length()) : 0;
}

float Playback::Elapsed() const {
    return _track ? static_cast<float>(_track->Position()) : 0;
}

// The controls work on a copy of the pointer, because a callback may replace this very handle.

void Playback::Kill(bool complete) const {
    if (const auto track = _track) {
        // Completing may already kill the track; the second kill then does nothing, so `OnKill`
        // fires once. An endless tween is not moved and just stops where it is.
        if (complete) {
            track->Complete(Track::Calls::Own);
        }
        track->Kill();
    }
}

void Playback::Complete(bool withInnerCallbacks) const {
    if (const auto track = _track) {
        track->Complete(withInnerCallbacks ? Track::Calls::All : Track::Calls::Own);
    }
}

void Playback::Pause() const {
    if (_track) {
        _track->Paused = true;
    }
}

void Playback::Play() const {
    if (_track) {
        _track->Paused = false;
    }
}

void Playback::Restart() const {
    if (const auto track = _track) {
        track->Paused = false;
        // Waits out the delay again. A killed track is not brought back.
        track->Rewind();
    }
}

void Playback::Rewind() const {
    if (const auto track = _track) {
        track->Paused = true;
        track->Rewind();
    }
}

Wait Playback::Finished() const {
    // The copied handle keeps the track in existence during the wait. Completion is checked too,
    // because a tween that is kept alive stays active after its end.
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

void Playback::Configure(const std::function<void(Settings&)>& change) const {
    // Keeps callbacks from being stored again in a track that has dropped them.
    if (IsActive()) {
        change(_track->Options);
    }
}

Tween Tween::From(const Value& start) const {
    if (IsActive()) {
        _track->SetFrom(start);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (IsActive()) {
        _track->SetRelative();
    }
    return *this;
}

} // namespace engine::tween
