/*
 * Keeps the time of a level as totals and counters of passed seconds, one pair for the level and
 * one for a freeze of its clock. What is left is worked out from each pair when asked for and is
 * not stored. Extra time can thus change a total, and skipped time a counter, without a third
 * value to keep in step.
 */
#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/Timer/ILevelTimer.h"

namespace velkit {

/// The clock of the timer modes. It counts game time every frame, from StartTimer on.
class TimerLevelCalculationSystem : public Object, public IClock, public ILevelTimer, public ILevelFreezeTimer {
public:
    explicit TimerLevelCalculationSystem(ILevelModeListener& levelMode) : _levelMode(levelMode) {}

    void LoadGame(float allowedTime);
    void ResetLevelTimer();
    void UnloadLevel();
    void Uninitialize() { _timerView = nullptr; }

    void StartTimer();
    void StopTimer();
    void ExtendTime(float time, bool startTimer);
    /// Makes that much time pass.
    void DecreaseTime(float time) { _passedTime += time; }
    void ForceExpireTime();

    void Tick() override;

    // Not clamped: 100 allowed and 30 passed give 70, but 100 allowed and 104 passed give -4.
    float Time() const override { return _totalAllowedTime - _passedTime; }
    float TimeAllowed() const override { return _totalAllowedTime; }
    float TimePassed() const override { return _passedTime; }
    bool IsPaused() const override { return _isPaused; }
    void SetTimerView(ILevelTimerView& timerView) override { _timerView = timerView; }
    void UpdateTimerState(bool isPaused) override;
    void AddExtraTime(float duration) override;

    void ApplyFreezeTime(float duration) override;
    bool IsFreezeActive() const override { return _isFrozen; }
    float FreezeTime() const override;
    // The cast drops the fraction: a freeze of 5 seconds with 1.2 passed has 3.8 left and reports
    // 3.
    int RemainingFreezeTime() const override { return static_cast<int>(_totalFreezeTime - _freezeTimePassed); }

private:
    /// What the clock shows between levels.
    static constexpr float IdleAllowedSeconds = 100.0f;

    void ShowPaused(bool isPaused);
    void FreezeFinished();
    void ResetFreeze();

    // Held by reference, so the listener must outlive this clock.
    ILevelModeListener& _levelMode;
    Ref<ILevelTimerView> _timerView;
    float _totalAllowedTime = 0.0f;
    float _passedTime = 0.0f;
    float _totalFreezeTime = 0.0f;
    float _freezeTimePassed = 0.0f;
    bool _isFrozen = false;
    bool _isPaused = false;
};

} // namespace velkit
