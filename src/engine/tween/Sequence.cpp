/*
 * Joins tracks into one timeline that plays as a single track. Each part gets a start time and is
 * marked as nested, which takes it from the scheduler; Show then turns the sequence's progress
 * into a time and seeks the parts to it, forwards or backwards. Append and AppendInterval move the
 * step start to the current end, and Join reuses it. On an inactive sequence the builder calls do
 * nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Track.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

class SequenceTrack final : public Track {
public:
    explicit SequenceTrack(const Object& owner) : Track(owner) { Options.Ease = Ease::Linear; }

    /// Makes the end the place where parts are joined, and returns it.
    double StartStep() { return _stepStart = _length; }
    double StepStart() const { return _stepStart; }
    void Extend(double seconds) { _length += std::max(seconds, 0.0); }

    void Add(double at, std::shared_ptr<Track> part) {
        if (!part || !part->IsAlive() || part->Nested || part.get() == this) {
            return;
        }
        part->Nested = true;
        // The part's own delay is built into its start: at 2 with a delay of 0.5 it starts at 2.5.
        const double start = std::max(at, 0.0) + std::max(part->Options.Delay, 0.0f);
        _length = std::max(_length, start + part->Length());
        // Goes behind parts with the same start, so these play in the order they were added.
        const auto place = std::ranges::upper_bound(_parts, start, {}, &Part::Start);
        _parts.insert(place, {start, std::move(part)});
    }

private:
    struct Part {
        double Start = 0;
        std::shared_ptr<Track> Motion;
    };

    double CycleLength() const override { return _length; }

    void Show(double progress, int, Calls calls) override {
        double time = Position();
        // An endless timeline has no length to take a share of, so it follows Position as it is.
        if (!std::isinf(_length)) {
            const bool linear = Options.Ease == Ease::Linear && !Options.EaseCurve;
            time = _length * (linear ? progress : std::clamp(Eased(progress), 0.0f, 1.0f));
        }
        // Stores the new time before any part runs, and compares it with the last one shown to
        // find the direction.
        if (time < std::exchange(_shown, time)) {
            ShowBackwards(time);
        } else {
            ShowForwards(time, calls == Calls::All ? Calls::All : Calls::None);
        }
    }

    void ShowForwards(double time, Calls calls) {
        const unsigned revision = Revision();
        for (std::size_t index = 0; index < _parts.size() && !IsInterrupted(revision); ++index) {
            // A copy keeps the motion alive if its callback releases the sequence.
            const Part part = _parts[index];
            if (part.Start > time + TimeTolerance) {
                return;
            }
            if (!part.Motion->IsComplete()) {
                part.Motion->Seek(time - part.Start, calls);
            }
        }
    }

    /// Last part first, so that of two on one value the earlier has the last word.
    void ShowBackwards(double time) {
        for (const auto& [start, motion] : std::vector(_parts.rbegin(), _parts.rend())) {
            // Going back from 1.5 to 0.5 over parts at 0 to 1 and 1 to 2, the second is rewound
            // and the first seeks to 0.5. A part that has not moved is left alone.
            const bool moved = motion->IsComplete() || motion->Position() > 0;
            if (moved && time <= start) {
                motion->Rewind();
            } else if (moved && time < start + motion->Length()) {
                motion->Seek(time - start, Calls::None);
            }
        }
    }

    void Reset() override {
        _shown = 0;
        // No start is below 0, so every part that has moved is rewound.
        ShowBackwards(0);
    }

    void Release(bool silently) override {
        for (const auto& part : std::exchange(_parts, {})) {
            if (silently) {
                part.Motion->Abandon();
            } else {
                part.Motion->Kill();
            }
        }
    }

    /// In order of start.
    std::vector<Part> _parts;
    double _length = 0;
    double _stepStart = 0;
    double _shown = 0;
};

Sequence::Sequence(const Object& owner) {
    _track = Launch(std::make_shared<SequenceTrack>(owner));
}

SequenceTrack* Sequence::Timeline() const {
    return IsActive() ? static_cast<SequenceTrack*>(_track.get()) : nullptr;
}

Sequence Sequence::Append(const Playback& part) const {
    if (auto* timeline = Timeline()) {
        // StartStep reads the length before Add extends it: after parts of 1 and 3 seconds joined
        // at 0, the next starts at 3.
        timeline->Add(timeline->StartStep(), part._track);
    }
    return *this;
}

Sequence Sequence::Join(const Playback& part) const {
    if (auto* timeline = Timeline()) {
        timeline->Add(timeline->StepStart(), part._track);
    }
    return *this;
}

Sequence Sequence::Insert(float at, const Playback& part) const {
    if (auto* timeline = Timeline()) {
        timeline->Add(at, part._track);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* timeline = Timeline()) {
        timeline->StartStep();
        // The step start stays at the beginning of the gap, so a Join after this plays during the
        // gap.
        timeline->Extend(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    return Append(Call(std::move(callback)));
}

Sequence Sequence::JoinCallback(Action callback) const {
    return Join(Call(std::move(callback)));
}

Sequence Sequence::InsertCallback(float at, Action callback) const {
    return Insert(at, Call(std::move(callback)));
}

Tween Sequence::Call(Action callback) const {
    return IsActive() ? DelayedCall(*_track->Options.Owners.front(), 0, std::move(callback)) : Tween();
}

} // namespace engine::tween
