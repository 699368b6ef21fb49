#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

class SequenceTrack;

/// Tweens, pauses and callbacks on one timeline. A tween that is added gives itself up to the
/// sequence, so its delay, loops and ease must be set before. A sequence is linear unless eased, and
/// an empty one completes at its first update.
class Sequence : public Chain<Sequence> {
public:
    /// An empty handle.
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Playback& part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;

    /// Together with what was last appended.
    Sequence Join(const Playback& part) const;
    Sequence JoinCallback(Action callback) const;

    /// At that many seconds from the start.
    Sequence Insert(float at, const Playback& part) const;
    Sequence InsertCallback(float at, Action callback) const;

private:
    /// Null for an empty handle and once the sequence is over.
    SequenceTrack* Timeline() const;
    /// A callback as a part that takes no time.
    Tween Call(Action callback) const;
};

} // namespace engine::tween
