/*
 * Plays one showing of the race from the model handed to `Show`. After everything is put back to
 * rest, `UpdatePopup` draws the race as it stood before the last win, then starts the racers' move
 * and the counters that catch up with it. A won step or a lost race ends with the way out being
 * offered, while the final win opens the claim screen and closes this one by itself. Delayed calls
 * are tied to `WhileShown()`, as they touch nodes of the current showing.
 */
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyView.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsTimerText.h"
#include "Velkit/LiveOps/PoolParty/Look/Stamp.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/UISystem.h"

namespace velkit {

namespace {

/// How far the top panel rises to leave the screen.
constexpr float PopupRise = 800;

} // namespace

void PoolPartyView::Initialize() {
    BaseUIView::Initialize();
    // Taken before any showing moves the panel, since `Reset` and the slide-in both return to it.
    _defaultPopupY = _viewRefs.TopPopupTransform->AnchoredPosition().y;
    _viewRefs.Course->Initialize();
}

void PoolPartyView::InitializeButtons() {
    const Action close = [this] {
        Close();
        // Home's queue opens the race itself or through its invitation; opened from the button, the race leaves the
        // queue to whatever is out.
        Systems().PopupSystem().ViewClosed({Views::PoolPartyView, Views::PoolPartyJoinView});
    };
    OnTap(_viewRefs.CloseButton, close);
    OnTap(_viewRefs.TapToContBtn, close);
    OnTap(_viewRefs.InfoButton, [] { Systems().UISystem().ShowView({Views::PoolPartyInfoView}); });
}

void PoolPartyView::RegisterEvents() {
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
}

void PoolPartyView::UnregisterEvents() {
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void PoolPartyView::Show(const std::any& model) {
    _ppArgs = ModelAs<PoolPartyViewsData>(model);
    BaseUIView::Show(model);
    // After a restart the new level's HUD opens later than this screen, and must stay beneath it.
    _viewRefs.ContainerRect->SetSortingOrder(_ppArgs.PopupState == PoolPartyViewState::LevelFail ? 1 : 0);
    // Must come before `UpdatePopup`, whose button states, panel position and confetti it would
    // undo.
    Reset();
    _viewRefs.EventFloater->Initialize(_ppArgs.PoolPartyData.Participants);
    _viewRefs.EventFTUE->Initialize(*this);
    // The walkthrough explains a race that goes on. Over a lost race, or one that hands over to its prize, it would
    // speak of a start nobody makes, so it waits for the next showing.
    const PoolPartyViewState mode = _ppArgs.PopupState;
    if (mode != PoolPartyViewState::LevelFail && mode != PoolPartyViewState::Reward) {
        _viewRefs.EventFTUE->PlayFtue();
    }
    _viewRefs.ProgressInfoText->SetTextData(_viewRefs.PoolPartySystem->PoolPartyTextsData().ProgressInfoText);
    UpdatePopup();
    // Fills the timer at once instead of leaving the old text until the clock's next tick.
    Tick();
}

bool PoolPartyView::IsEntering() const {
    // A screen hidden during the move may not reach the callback that clears the flag, so the flag
    // counts only while the node is active.
    return BaseUIView::IsEntering() || (_isMovingOn && GetNode().IsActiveInHierarchy());
}

void PoolPartyView::Reset() {
    _isMovingOn = false;
    // A slide still running would go on moving the panel after it is put back.
    tween::Kill(*_viewRefs.TopPopupTransform);
    _viewRefs.TopPopupTransform->SetAnchoredY(_defaultPopupY);
    SetCornerButtons(true, 1);
    _viewRefs.Streak->Scaled(1);
    _viewRefs.Participants->Scaled(1);
    _viewRefs.StreakBurst->SetActive(false);
    _viewRefs.ParticipantsBurst->SetActive(false);
    _viewRefs.Confetti->SetActive(false);
    _viewRefs.TapToContBtn->SetActive(false);
    _viewRefs.PoolPartyFailView->Hide();
}

void PoolPartyView::Tick() {
    const PoolPartySystem& race = *_viewRefs.PoolPartySystem;
    const bool isTimed = race.IsInProgress() || race.IsInCoolDownState();
    _viewRefs.Timer->SetTextData(LiveOpsTimerText(isTimed ? race.RemainingTime() : 0));
}

void PoolPartyView::UpdatePopup() {
    using enum PoolPartyViewState;
    const PoolPartyViewState mode = _ppArgs.PopupState;
    const int streak = _ppArgs.PoolPartyData.Streak;
    // A racer who has won nothing yet has no step to take.
    const bool hasWonStep = (mode == LevelComplete || mode == Reward) && streak > 0;
    // The model already includes the win. With a streak of 3 after a won level, the racers and the
    // counter start at 2, and the move and `AnimateInText` bring them to 3. A lost race starts
    // from the streak itself.
    const int stone = hasWonStep ? streak - 1 : streak;

    SetCounters(stone, hasWonStep ? _ppArgs.PreviousParticipants : _ppArgs.PoolPartyData.Participants);
    _viewRefs.Course->SetParticipantsPosition(stone, mode != LevelFail);
    SetPopupView(mode != LevelFail, mode != Joining);
    if (hasWonStep || mode == LevelFail) {
        MoveToNextStep(hasWonStep);
    }
    if (hasWonStep) {
        // The counters stamp in after the view's own entrance, and are still part of it.
        EnterWith([this] { AnimateInText(0.5f); });
    }
    if (mode == Reward) {
        _viewRefs.Confetti->SetActive(true);
        // The claim screen opens after 4 seconds and this one closes 2.5 seconds later, 6.5 in
        // all.
        tween::DelayedCall(WhileShown(), 4, [this] { HandOverToClaim(); });
    }
}

void PoolPartyView::SetCounters(int streak, int participants) {
    SetStreak(streak);
    _viewRefs.Participants->SetText(std::to_string(participants));
}

void PoolPartyView::SetStreak(int streak) {
    _viewRefs.Streak->SetText(fmt::format("{} / {}", streak, _ppArgs.PoolPartyData.TotalLevels));
}

void PoolPartyView::SetPopupView(bool inProgress, bool animate) {
    if (animate) {
        // Moved out of sight at once, before the entrance slides it back. When joining, the panel
        // stays in place and this is skipped.
        _viewRefs.TopPopupTransform->SetAnchoredY(_defaultPopupY + PopupRise);
        EnterWith(
            [this] { tween::AnchoredMoveY(_viewRefs.TopPopupTransform, _defaultPopupY, 0.5f).Ease(Ease::OutBack); });
    }
    _viewRefs.ProgressView->SetActive(inProgress);
    _viewRefs.FailedView->SetActive(!inProgress);
    if (!inProgress) {
        // The delay leaves the racers' fall in view before the veil covers it.
        tween::DelayedCall(WhileShown(), 2.5f, [this] { _viewRefs.PoolPartyFailView->Show(); });
    }
}

void PoolPartyView::MoveToNextStep(bool won) {
    SetCornerButtons(false, 0);
    _isMovingOn = true;
    _viewRefs.Course->MoveToNextStep(won, [this] {
        // The claim screen takes over from here, so no way out is offered and the corner buttons
        // stay disabled at scale 0.
        if (_ppArgs.PopupState == PoolPartyViewState::Reward) {
            _isMovingOn = false;
            return;
        }
        // Enabled but still at scale 0; `OfferWayOut` makes them grow 0.8 seconds later.
        SetCornerButtons(true, 0);
        tween::DelayedCall(WhileShown(), 0.8f, [this] { OfferWayOut(); });
    });
}

void PoolPartyView::OfferWayOut() {
    _viewRefs.TapToContBtn->Scaled(0.8f).SetActive(true);
    EnterWith([this] {
        tween::Scale(_viewRefs.TapToContBtn, 1.0f, 0.3f).Ease(Ease::OutBack);
        tween::Scale(_viewRefs.CloseButton, 1.0f, 0.25f).Ease(Ease::OutBack);
        tween::Scale(_viewRefs.InfoButton, 1.0f, 0.25f).Ease(Ease::OutBack);
    });
    // Cleared only after the buttons' entrance has been handed over, so that `IsEntering` covers
    // the wait before it.
    _isMovingOn = false;
}

void PoolPartyView::SetCornerButtons(bool enabled, float scale) {
    for (const Ref<ui::Button>& button : {_viewRefs.CloseButton, _viewRefs.InfoButton}) {
        button->Scaled(scale).SetEnabled(enabled);
    }
}

// With a delay of 0.5, the streak changes at 0.7 seconds, and the player count runs from the
// previous number to the new one between 1.5 and 2.2 seconds. The streak thus settles before the
// count starts.
void PoolPartyView::AnimateInText(float delay) {
    const PoolPartyData& race = _ppArgs.PoolPartyData;
    tween::DelayedCall(WhileShown(), delay + 0.2f, [this] { SetStreak(_ppArgs.PoolPartyData.Streak); });
    PlayStampEffect(WhileShown(), *_viewRefs.Streak, *_viewRefs.StreakBurst, {delay, 0.3f});

    const auto showCount = [this](int count) { _viewRefs.Participants->SetText(std::to_string(count)); };
    tween::Int(WhileShown(), _ppArgs.PreviousParticipants, race.Participants, 0.7f, showCount).Delay(delay + 1);
    PlayStampEffect(WhileShown(), *_viewRefs.Participants, *_viewRefs.ParticipantsBurst, {delay + 0.9f, 0.5f});
}

void PoolPartyView::HandOverToClaim() {
    tween::AnchoredMoveY(_viewRefs.TopPopupTransform, _defaultPopupY + PopupRise, 0.4f).Ease(Ease::InBack);
    Systems().UISystem().ShowView({Views::PoolPartyClaimRewardsView, _ppArgs.PoolPartyData});
    tween::DelayedCall(WhileShown(), 2.5f, [this] { Close(); });
}

} // namespace velkit
