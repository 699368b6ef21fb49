#pragma once

#include "Velkit/GameplayHud/Timer/BaseLevelTimerView.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace velkit {

NAMED_ENUM(ClockFlashState, None, Flash1, Flash2, Continuous);

/// The times are the seconds left at which each alert begins.
struct BasicTimerLevelViewConfigs {
    int ClockPulseActivationTime = 60;
    int ClockFirstFlashTime = 30;
    int ClockSecondFlashTime = 20;
    int ClockContinousFlashTime = 10;
    int ClockWarningTime = 10;
    /// The digits pulse along with the stopwatch.
    bool AnimateWholeClock = false;
    Color DefaultDigitalClockColor;
    Color ClockDialNormalColor;
    Color ClockDialAlertColor;
    float ClockPulseScale = 1.1f;
    float ClockPulseDuration = 0.5f;
    Ease ClockPulseEase = Ease::InOutQuad;

    RECORD_FIELDS(ClockPulseActivationTime, ClockFirstFlashTime, ClockSecondFlashTime, ClockContinousFlashTime,
                  ClockWarningTime, AnimateWholeClock, DefaultDigitalClockColor, ClockDialNormalColor,
                  ClockDialAlertColor, ClockPulseScale, ClockPulseDuration, ClockPulseEase);
};

/// A stopwatch and the time left. It pulses, then flashes, and at last opens the HUD warning.
class BasicTimerLevelView final : public BaseLevelTimerView {
public:
    static BasicTimerLevelView& Create(Node& parent);

    void Show() override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;

    void SetTimerPauseState(bool isPaused) override { isPaused ? PauseTimer() : ResumeTimer(); }
    void OnExtendTime() override;

    ClockFlashState FlashState() const { return _clockFlashState; }

private:
    void ShowTime() override;
    void UpdateAlerts(float secondsLeft);
    /// Flashes when the time is down to `remainingTime`, unless the alerts are already past `state`.
    void CheckForFlash(ClockFlashState state, int remainingTime, float currentTime, ClockFlashState nextState,
                       int loops);
    void ResumeTimer();
    void PauseTimer();
    void KillWarnings();
    void PlayClockPulse();
    void PlayClockFlash(int loops);
    void ResetFlash();
    Node& PulseTarget() const { return _timerViewConfigs.AnimateWholeClock ? GetNode() : *_clockContainer; }

    BasicTimerLevelViewConfigs _timerViewConfigs = LoadConfig<BasicTimerLevelViewConfigs>("BasicTimerLevelViewConfigs");
    Ref<Animator> _animator;
    Ref<AdaptiveText> _timerText;
    Ref<Node> _clockContainer;
    Ref<ui::Graphic> _clockBg;
    Ref<ui::Graphic> _clockDial;
    Ref<ui::Graphic> _digitalClockBg;
    tween::Sequence _pulseSequence;
    tween::Sequence _flashSequence;
    bool _isClockPulseActive = false;
    ClockFlashState _clockFlashState = ClockFlashState::None;
};

} // namespace velkit
