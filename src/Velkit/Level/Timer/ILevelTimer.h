#pragma once

namespace velkit {

/// The HUD's clock.
class ILevelTimerView {
public:
    virtual ~ILevelTimerView() = default;

    virtual void SetTimerPauseState(bool isPaused) = 0;
    virtual void SetFreezeTimerState(bool isFreezed) = 0;
    virtual void OnExtendTime() = 0;
};

/// The clock of a timed level, in seconds.
class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;

    /// The time left.
    virtual float Time() const = 0;
    virtual float TimeAllowed() const = 0;
    virtual float TimePassed() const = 0;
    virtual bool IsPaused() const = 0;

    virtual void SetTimerView(ILevelTimerView& timerView) = 0;
    /// Resuming does not start a clock that was never started.
    virtual void UpdateTimerState(bool isPaused) = 0;
    /// Also sets the clock running.
    virtual void AddExtraTime(float duration) = 0;
};

/// The same clock as the time-freeze booster sees it.
class ILevelFreezeTimer {
public:
    virtual ~ILevelFreezeTimer() = default;

    /// Adds to whatever is left of a running freeze.
    virtual void ApplyFreezeTime(float duration) = 0;
    virtual bool IsFreezeActive() const = 0;
    /// The share of the freeze that is still to run, from 1 to 0.
    virtual float FreezeTime() const = 0;
    /// In whole seconds.
    virtual int RemainingFreezeTime() const = 0;
};

/// What a timed mode hears from its clock.
class ILevelModeListener {
public:
    virtual ~ILevelModeListener() = default;

    virtual void OnTimePass(float /*timePassed*/) {}
    virtual void OnExtendTime() {}
    virtual void OnTimerExpired() {}
};

} // namespace velkit
