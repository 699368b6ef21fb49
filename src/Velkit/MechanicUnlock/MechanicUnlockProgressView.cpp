/*
 * Plays the bar's entrance, its filling and, at the end of a span, the opening of the mechanic.
 * `Show` leads through `UpdateState`, `Appear` and `SetNextState` to `ShowUnlocked`, where each
 * stage is started by the end of the one before. The numbers come from the unlock system, which
 * also stores the final fill. The tweens belong to `_motion`, and their handles are kept in
 * `_moves` to tell whether the sequence is still running.
 */
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MechanicUnlock/IMechanicUnlockSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace velkit {

namespace {

constexpr float UnlockedFadeSeconds = 0.35f;

IMechanicUnlockSystem& Unlocks() {
    return Systems().MechanicUnlockSystem();
}

/// The bar's fill once that many levels of the span are won.
float FillAt(int levelsWon) {
    const int span = Unlocks().TargetLevel();
    // Three levels won of a span of four give 0.75. A span of zero or less counts as full, which
    // also avoids dividing by zero.
    return span > 0 ? std::clamp(static_cast<float>(levelsWon) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
}

/// Rounded down, but not from a hair below a whole number.
int Percent(float fill) {
    // Two levels of three give 66.67, which becomes 66.
    return static_cast<int>(fill * 100.0f + 0.001f);
}

} // namespace

void MechanicUnlockProgressView::Initialize() {
    SetState(false);
}

void MechanicUnlockProgressView::Show(float delay) {
    UpdateState(delay);
}

void MechanicUnlockProgressView::UpdateState(float delay) {
    // Hiding first drops whatever an earlier call left running, and leaves the bar hidden if it is
    // not due.
    Hide();
    if (!Unlocks().CanShowProgressView()) {
        return;
    }
    // The node is active during the delay already, so that `IsComingIn` is true while waiting. The
    // container inside stays hidden until `Appear`.
    GetNode().SetActive(true);
    ResetVisuals();
    _moves.push_back(tween::DelayedCall(_motion, delay, [this] { Appear(); }));
}

bool MechanicUnlockProgressView::IsComingIn() const {
    // Finished tweens stay in `_moves` until `Hide`, so each must be asked whether it is active.
    return GetNode().IsActiveInHierarchy() && std::ranges::any_of(_moves, &Tween::IsActive);
}

void MechanicUnlockProgressView::Hide() {
    _motion.Reset();
    _moves.clear();
    SetState(false);
    GetNode().SetActive(false);
}

void MechanicUnlockProgressView::SetState(bool state) {
    Refs.Container->SetActive(state);
}

void MechanicUnlockProgressView::SetCurrentState() {
    ShowFill(static_cast<float>(Unlocks().FillAmountUnlockValue()) / 100.0f);
}

void MechanicUnlockProgressView::ForceUpdateState() {
    Unlocks().SetFillAmountUnlockValue(Percent(FillAt(Unlocks().InitialLevel())));
}

// Undoes what `ShowUnlocked` leaves behind, so that the same view can be shown again for the next
// level.
void MechanicUnlockProgressView::ResetVisuals() {
    GetNode().SetLocalScale(_config.initialScale);
    Refs.MechanicUnlockContainer->SetLocalScale(0.0f);
    Refs.MechanicUnlockContainer->Group().SetAlpha(0.0f);
    Refs.MechanicUnlockVFX->SetActive(false);
    for (const auto& visual : Refs.LockedStateVisuals) {
        visual->Group().SetAlpha(1.0f);
    }
    Refs.ProgressText->SetLocalScale(1.0f);
    Refs.MechanicImage->SetAnchoredPosition({_config.defaultMechanicImageX, 0.0f});
}

void MechanicUnlockProgressView::Appear() {
    if (!Unlocks().MechanicSprite().ResourceFilePath().empty()) {
        Unlocks().MechanicSprite().SetSprite(*Refs.MechanicImage);
    }
    // `InitialLevel` counts the level just played, so one less is the fill before it. As level 3
    // of 4, the bar starts at 0.5 and ends at 0.75.
    const float fill = FillAt(Unlocks().InitialLevel() - 1);
    Refs.FillBar->SetFillAmount(fill);
    Refs.ProgressText->SetText(Format("{0:F0}%", fill * 100.0f));

    Refs.Container->SetLocalScale(_config.containerInitialScale);
    // Asked again, as the answer may have changed during the delay.
    SetState(Unlocks().CanShowProgressView());
    Play(tween::Scale(Refs.Container, 1.0f, _config.scaleUpDuration), _config.scaleUpEase).OnComplete([this] {
        SetNextState();
        // Recorded only once the card has risen, so a bar hidden during the delay does not count
        // as shown.
        Unlocks().SetLevelForProgressShown(Systems().LevelSystem().LastLevelInfo().LevelId);
    });
}

void MechanicUnlockProgressView::SetNextState() {
    // The final fill is saved before the motion starts, so it does not depend on the animation
    // reaching its end.
    ForceUpdateState();
    const float end = FillAt(Unlocks().InitialLevel());
    const float seconds = _config.fillBarDuration;
    const auto showFill = [this](float fill) { ShowFill(fill); };
    Play(tween::Float(_motion, Refs.FillBar->FillAmount(), end, seconds, showFill), _config.fillBarEase)
        .OnComplete([this] {
            // Equal numbers mean that this level was the last of the span, for example 4 of 4.
            if (Unlocks().InitialLevel() == Unlocks().TargetLevel()) {
                ShowUnlocked();
            }
        });
    // The percentage swells during the first half of the filling and shrinks back during the
    // second, so both end together.
    Play(tween::Scale(Refs.ProgressText, _config.beatScale, seconds / 2), _config.fillBarEase)
        .OnComplete(
            [this, seconds] { Play(tween::Scale(Refs.ProgressText, 1.0f, seconds / 2), _config.percentageTextEase); });
}

void MechanicUnlockProgressView::ShowUnlocked() {
    const float seconds = _config.mechanicImageMoveDuration;
    Refs.MechanicUnlockVFX->SetActive(true);
    Play(tween::Scale(Refs.MechanicUnlockContainer, 1.0f, seconds), _config.containerScaleupEase);
    Play(tween::Fade(Refs.MechanicUnlockContainer->Group(), _config.fadeOutDuration, UnlockedFadeSeconds),
         Ease::Linear);
    for (const auto& visual : Refs.LockedStateVisuals) {
        Play(tween::Fade(visual->Group(), 0.0f, _config.fadeInDuration), Ease::Linear);
    }
    Play(tween::AnchoredMoveX(Refs.MechanicImage, _config.targetMechanicImageX, seconds),
         _config.mechanicImageMoveEase);
}

void MechanicUnlockProgressView::ShowFill(float fill) {
    Refs.FillBar->SetFillAmount(fill);
    Refs.ProgressText->SetText(fmt::format("{}%", Percent(fill)));
}

// Starts a tween in unscaled time, so that it ignores the game's time scale, and records it for
// `IsComingIn`. The returned handle lets the caller chain `OnComplete`.
Tween MechanicUnlockProgressView::Play(Tween tween, Ease ease) {
    return _moves.emplace_back(tween.Ease(ease).Unscaled().Owner(_motion));
}

} // namespace velkit
