#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

/// What stands behind a `Tween` handle: the timing, loops and callbacks that all kinds share. A kind
/// only says how long one cycle is and how to show a moment of it.
class Track {
public:
    /// Which callbacks a move of the playhead fires.
    enum class Calls {
        None,
        /// Only those of this track, not those of a sequence's parts.
        Own,
        All,
    };

    explicit Track(const Object& owner);
    virtual ~Track() = default;

    Settings Options;
    bool Paused = false;
    /// A part of a sequence is moved by the sequence and by nothing else.
    bool Nested = false;

    /// Neither killed nor left without one of its owners.
    bool IsAlive() const;
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsEndless() const;
    /// Seconds since the end of the delay.
    double Position() const { return _position; }
    /// Of all loops, without the delay.
    double Length() const;

    void Advance(double seconds);
    void Seek(double position, Calls calls);
    void Complete(Calls calls);
    void Rewind();
    void Kill();
    /// Kills it without a word, as the application ends.
    void Abandon();

    virtual void SetFrom(const Value&) {}
    virtual void SetRelative() {}

protected:
    virtual double CycleLength() const = 0;
    /// Reads the start values; called at the first update.
    virtual void Begin() {}
    /// Shows the moment `progress` (0 to 1, not yet eased) of loop number `loop`.
    virtual void Show(double progress, int loop, Calls calls) = 0;
    /// Prepares to play the cycle again from its start.
    virtual void Reset() {}
    /// Lets go of everything that was captured.
    virtual void Release(bool /*silently*/) {}

    float Eased(double progress) const;

    /// Changes whenever the track is killed or its playhead is moved. Compared around a callback, it
    /// tells that the callback took over and the step that fired it must stop.
    unsigned Revision() const { return _revision; }
    bool IsInterrupted(unsigned revision) const { return revision != _revision || !IsAlive(); }

private:
    bool HasOwners() const;
    void End(bool silently);
    bool FinishLoopsBefore(int loop, Calls calls);
    void ShowInLoop(double progress, Calls calls);
    /// False when the step must stop.
    bool Fire(Action callback, Calls calls);

    double _waited = 0;
    double _position = 0;
    int _loop = 0;
    unsigned _revision = 0;
    bool _announced = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
};

/// Frame times do not add up exactly; a tween this close to a moment has reached it.
inline constexpr double TimeTolerance = 1e-5;

/// Has the application update the track from the next tween update on.
std::shared_ptr<Track> Launch(std::shared_ptr<Track> track);

} // namespace engine::tween
