/*
 * Writes the time left as minutes and seconds and raises alerts as it runs down. On each running
 * frame `ShowTime` sets the text and `UpdateAlerts` compares the seconds with the configured
 * thresholds. `_isClockPulseActive` and `_clockFlashState` remember what has started, so that an
 * alert does not begin anew every frame. Pausing, resuming and hiding all go through
 * `KillWarnings`.
 */
#include "Velkit/GameplayHud/Timer/BasicTimerLevelView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

BasicTimerLevelView& BasicTimerLevelView::Create(Node& parent) {
    return Instantiate<BasicTimerLevelView, ui::Node>(parent, "Clock", [](ui::Node& root, BasicTimerLevelView& view) {
        view._clockBg = widgets::Plate(root.Size(440, 124), Role::Faint).Stretch();
        view._digitalClockBg = ui::AddPanel(root, {.Radius = ui::FullyRound}).Stretch();
        view._timerText = widgets::Label(root, "", {.Size = 84}).Named("Time").Stretch({136, 0, 28, 0});

        auto& clock = ui::Box(root, "Stopwatch").Size(168).At(Anchor::Left, {44, 6}, Anchor::Center);
        view._clockContainer = clock;
        auto& picture = widgets::Picture(clock, "common/clock", 168);
        view._clockDial = ui::AddPanel(picture, {.Radius = ui::FullyRound}).Size(94).At(0, -8);
        // The picture swings to 6 just after 0 and to -6 just after 1. The last key has the same
        // angle as the first, so the loop closes without a jump.
        const Keyframes tick{{0, 0}, {0.1f, 6}, {0.3f, 0}, {1, 0}, {1.1f, -6}, {1.3f, 0}, {2, 0}};
        view._animator = picture.Add<Animator>().AddState("Idle", Clip().Rotate(picture, tick).Loop());
        view.AddFreezeBar(root);
        view.ResetFlash();
    });
}

void BasicTimerLevelView::Show() {
    _isClockPulseActive = false;
    PauseTimer();
    _clockFlashState = ClockFlashState::None;
    // Writes the text once by hand, because a paused clock's ticks would leave it empty or out of
    // date.
    ShowTime();
    ResumeTimer();
    BaseLevelTimerView::Show();
}

void BasicTimerLevelView::Hide() {
    KillWarnings();
    BaseLevelTimerView::Hide();
}

void BasicTimerLevelView::ApplyTheme(ThemeType theme) {
    _clockBg->SetTint(Systems().ThemeSystem().GetThemeProperty(theme)[Role::Faint]);
}

void BasicTimerLevelView::OnExtendTime() {
    _clockFlashState = ClockFlashState::Flash2;
    ShowTime();
}

void BasicTimerLevelView::ShowTime() {
    const float secondsLeft = std::max(LevelTimer().Time(), 0.0f);
    // Truncation turns 75.9 seconds into 75 and so "01:15". During the last second the text is
    // already "00:00" while alerts still run.
    const int whole = TruncateToInt(secondsLeft);
    _timerText->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
    if (secondsLeft > 0 && !LevelTimer().IsPaused()) {
        UpdateAlerts(secondsLeft);
    }
}

void BasicTimerLevelView::UpdateAlerts(float secondsLeft) {
    using enum ClockFlashState;
    const BasicTimerLevelViewConfigs& configs = _timerViewConfigs;
    IUISystem& views = Systems().UISystem();
    if (secondsLeft <= static_cast<float>(configs.ClockWarningTime) && !views.IsViewActive(Views::HudWarning)) {
        views.ShowView({Views::HudWarning});
    }
    // With no pulse running and the time above its threshold, the state goes back to `None`, which
    // lets every flash play again.
    if (!_isClockPulseActive) {
        if (secondsLeft <= static_cast<float>(configs.ClockPulseActivationTime)) {
            PlayClockPulse();
        } else {
            _clockFlashState = None;
        }
    }
    // The latest alert is tested first. A clock that starts at 8 seconds with the default times
    // goes straight to `Continuous`, and the two checks below then fail. In the opposite order all
    // three flashes would start in one frame.
    CheckForFlash(Flash2, configs.ClockContinousFlashTime, secondsLeft, Continuous, tween::Forever);
    CheckForFlash(Flash1, configs.ClockSecondFlashTime, secondsLeft, Flash2, 2);
    CheckForFlash(None, configs.ClockFirstFlashTime, secondsLeft, Flash1, 2);
}

void BasicTimerLevelView::CheckForFlash(ClockFlashState state, int remainingTime, float currentTime,
                                        ClockFlashState nextState, int loops) {
    // Relies on the order of the enum's values. At 30 seconds `None` passes and the state becomes
    // `Flash1`; on the next frame `None` is lower than `Flash1`, so the flash is not started
    // twice.
    if (currentTime <= static_cast<float>(remainingTime) && state >= _clockFlashState) {
        _clockFlashState = nextState;
        PlayClockFlash(loops);
    }
}

void BasicTimerLevelView::ResumeTimer() {
    KillWarnings();
    // Lets `UpdateAlerts` build the pulse again on the next running frame, as the old one has just
    // been killed.
    _isClockPulseActive = false;
    _animator->SetEnabled(true);
}

// A flash of two loops that is cut short here does not play again, since states up to `Flash2` are
// kept.
void BasicTimerLevelView::PauseTimer() {
    _animator->SetEnabled(false);
    KillWarnings();
    // So that the endless flash starts again once the clock runs.
    _clockFlashState = std::min(_clockFlashState, ClockFlashState::Flash2);
}

void BasicTimerLevelView::KillWarnings() {
    _pulseSequence.Kill();
    // The pulse can be stopped at any size between 1 and `ClockPulseScale`, so the scale is put
    // back by hand.
    PulseTarget().SetLocalScale(1);
    ResetFlash();
    Systems().UISystem().HideView(Views::HudWarning);
}

void BasicTimerLevelView::PlayClockPulse() {
    const BasicTimerLevelViewConfigs& configs = _timerViewConfigs;
    _isClockPulseActive = true;
    _pulseSequence =
        tween::Sequence(*this)
            .Append(tween::Scale(PulseTarget(), configs.ClockPulseScale, configs.ClockPulseDuration)
                        .Ease(configs.ClockPulseEase))
            .Append(tween::Scale(PulseTarget(), 1, configs.ClockPulseDuration).Ease(configs.ClockPulseEase))
            .Loops(tween::Forever);
}

void BasicTimerLevelView::PlayClockFlash(int loops) {
    const BasicTimerLevelViewConfigs& configs = _timerViewConfigs;
    // Comes before the dial's alert tint, which it would otherwise undo, and stops an earlier
    // flash from tinting the same panel. With the default duration one loop takes a second.
    ResetFlash();
    _clockDial->SetTint(configs.ClockDialAlertColor);
    _flashSequence =
        tween::Sequence(*this)
            .Append(tween::Tint(_digitalClockBg, configs.ClockDialAlertColor, configs.ClockPulseDuration))
            .Append(tween::Tint(_digitalClockBg, configs.DefaultDigitalClockColor, configs.ClockPulseDuration))
            .Loops(loops)
            .OnComplete([this] { ResetFlash(); });
}

void BasicTimerLevelView::ResetFlash() {
    _flashSequence.Kill();
    _clockDial->SetTint(_timerViewConfigs.ClockDialNormalColor);
    _digitalClockBg->SetTint(_timerViewConfigs.DefaultDigitalClockColor);
}

} // namespace velkit
