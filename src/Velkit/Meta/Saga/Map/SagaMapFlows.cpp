// What the map plays after a win. A cell that is out of view is passed over; every flow moves the home queue on.

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapScrollView.h"
#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"
#include "Velkit/Meta/Saga/Map/SagaMetaScrollerController.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"

namespace velkit {
namespace {

constexpr float InfoAfterFtueSeconds = 0.25f;

} // namespace

// Picks one flow for the pending animation, with an unlocked gate taking precedence over a blocked
// one. With nothing to play, or while the map is inactive, it only moves the home queue on.
void SagaMapScrollView::PlayMetaAnimation() {
    _homeStep = HomeStepOut();
    const SagaGatedScrollAnimationData& data = _scrollAnimationData;
    // The flag is cleared as it is read, even when the map turns out to be inactive, so a second
    // call cannot replay the same win.
    if (!std::exchange(_scrollAnimationData.CanPlayScrollAnimation, false) || !IsActiveAndEnabled()) {
        NextHomeStep(_homeStep);
        return;
    }
    SetAnimating(true);
    _metaSystem->ScrollAnimationStarted();
    if (data.IsGateUnlocked) {
        StartRoutine(GateOpenedFlow());
    } else if (data.IsGateBlocked) {
        StartRoutine(GateBlockedFlow());
    } else if (data.PlaySameLevel) {
        StartRoutine(SameLevelFlow());
    } else {
        StartRoutine(BasicCompletionFlow());
    }
}

Routine SagaMapScrollView::BasicCompletionFlow() {
    // A copy, since the routine is suspended several times and InitializeViewData replaces the
    // member.
    const SagaGatedScrollAnimationData data = _scrollAnimationData;
    // Looked up anew at each use: the list recycles its cells, so after a scroll the level may sit
    // in another cell or in none.
    const auto activeCell = [&] { return _scrollerController->GetCellViewAtLevel(data.ActiveLevelId); };

    _scrollerController->SnapToLevel(data.LastLevelId);
    if (data.CanResetForAnimation && activeCell()) {
        activeCell()->SetLevelForAnimation();
    }
    co_await ShowStars();
    if (data.CanScrollToActiveLevel) {
        // The same argument as in PlaceOnActiveLevel, so the scroll ends where the map would
        // otherwise rest.
        co_await _scrollerController->SmoothScrollToLevel(data.ActiveLevelId - 1);
    }
    if (data.CanResetForAnimation) {
        co_await PlayMapStep(LevelViewOf(activeCell()), &SagaLevelView::PlayFillBarAnimation);
    }
    FinishOnActiveLevel();
}

Routine SagaMapScrollView::SameLevelFlow() {
    _scrollerController->SnapToLevel(_scrollAnimationData.LastLevelId - 1);
    co_await ShowStars();
    FinishOnActiveLevel();
}

Routine SagaMapScrollView::GateBlockedFlow() {
    _scrollerController->SnapToLevel(_scrollAnimationData.LastLevelId - 1);
    co_await ShowStarsAndReachGate(false);
    SagaGateView* gate = _scrollerController->GetGateView();
    if (!gate) {
        // With no gate in view, this ends the flow instead: it gives touches back and, as the gate
        // was not tapped, moves the home queue on.
        ScrollToActiveLevelAndShowInfo(0, false);
    } else if (_scrollAnimationData.CanShowGateFtue) {
        gate->PlayLockWobbleAndShowFtue(*this, [this] { ExplainGateAfterFtue(); });
    } else {
        gate->PlayLockWobbleAndShowInfo();
    }
}

// Plays the stars, opens the gate, then carries the map into the new zone while the old one fades.
// The zone's data is reloaded only after the scroll has arrived, because LeaveOldZone and the line
// worked out below still need the old cells and the old ActiveLevelId.
Routine SagaMapScrollView::GateOpenedFlow() {
    const SagaGatedScrollAnimationData data = _scrollAnimationData;
    Systems().GameMenuSystem().MoveOutPlayButton();
    if (data.IsLastZoneLevelPlayed) {
        _scrollerController->SnapToGate();
    } else {
        _scrollerController->SnapToLevel(data.LastLevelId);
    }
    LockLevelBehindGate();
    co_await ShowStarsAndReachGate(data.CanScrollToActiveLevel);
    // Once more, because the scroll to the gate may have brought in the level's cell, which the
    // first call would have passed over.
    LockLevelBehindGate();
    co_await PlayMapStep(_scrollerController->GetGateView(), &SagaGateView::PlayGateUnlockAnimation);

    // A player who played on before coming home is further than the level behind the gate.
    _metaSystem->LoadLevelFromScroller(_maxUnlockedLevel);
    Raise(_maxUnlockedLevel, false);
    LeaveOldZone();
    // On to where the level rests once the old zone has gone, which is lower than the focus line near the new one's
    // first level.
    const int rowsUp = _maxUnlockedLevel - data.ActiveLevelId;
    // With a lowest row line of 1900, the zone's first level (rowsUp 0) rests at 1900; one row
    // further gives 1900 - 380 = 1520, which is raised to the focus line, 1550. The scroller wants
    // a share of the list's height, so 1900 becomes 1900 / 1550 * 0.45, about 0.55.
    const float line = std::max(SagaMapFrame::FocusLine, _lowestRowLine - static_cast<float>(rowsUp) * SagaCellHeight);
    const Future<> arrived = _scrollerController->SmoothScrollToLevel(
        _maxUnlockedLevel - 1, line / SagaMapFrame::FocusLine * SagaMapFrame::FocusShare);
    // The home queue goes on while the map is still scrolling; touches stay off until the end of
    // the flow.
    NextHomeStep(_homeStep);
    co_await arrived;

    // Reloading replaces the scroll data, so it must come before PlaceOnActiveLevel, which reads
    // the active level from it.
    InitializeViewData();
    PlaceOnActiveLevel();
    // Lifts the blocker that Show put up for a gate animation.
    Systems().GameMenuSystem().SetBlockerState(false);
    _metaSystem->GateUnlockAnimationCompleted();
    SetAnimating(false);
}

Future<> SagaMapScrollView::ShowStars() {
    return PlayMapStep(LevelViewOf(_scrollerController->GetCellViewAtLevel(_scrollAnimationData.LastLevelId)),
                       &SagaLevelView::PlayStarAnimation, _scrollAnimationData.StarsAcquired);
}

// The gate is put into its starting state before the stars fall, so that its bar can fill
// afterwards. It is fetched again for the filling, as the scroll may have changed which cells are
// in view.
Async<void> SagaMapScrollView::ShowStarsAndReachGate(bool canScroll) {
    const bool canReset = _scrollAnimationData.CanResetForAnimation;
    if (SagaGateView* gate = _scrollerController->GetGateView(); gate && canReset) {
        gate->SetGateForAnimation();
    }
    co_await ShowStars();
    if (canScroll) {
        co_await _scrollerController->SmoothScrollToGate();
    }
    if (canReset) {
        co_await PlayMapStep(_scrollerController->GetGateView(), &SagaGateView::PlayFillBarAnimation);
    }
}

void SagaMapScrollView::ExplainGateAfterFtue() {
    // The gate's cell may have been shown anew, or scrolled away, while the screen was open.
    if (SagaGateView* gate = _scrollerController->GetGateView()) {
        gate->ShowGateInfo(InfoAfterFtueSeconds, false);
    } else {
        ScrollToActiveLevelAndShowInfo(InfoAfterFtueSeconds, false);
    }
}

void SagaMapScrollView::FinishOnActiveLevel() {
    Raise(_scrollAnimationData.ActiveLevelId, true);
    SetAnimating(false);
    NextHomeStep(_homeStep);
}

// Does nothing if the player has already gone past the first level behind the gate: with active
// level 21 and 23 unlocked, the cell of 21 keeps its look.
void SagaMapScrollView::LockLevelBehindGate() {
    SagaLevelButtonView* cell = _scrollerController->GetCellViewAtLevel(_scrollAnimationData.ActiveLevelId);
    if (cell && cell->Level() == _maxUnlockedLevel) {
        cell->SetLevelForAnimation();
    }
}

// Levels below the active one fade over the scroll's duration, so they are gone as the map
// arrives; those above it are left as they are.
void SagaMapScrollView::LeaveOldZone() {
    const int firstOfZone = _scrollAnimationData.ActiveLevelId;
    if (SagaGateView* gate = _scrollerController->GetGateView()) {
        gate->AnimateOutFillBar();
    }
    for (SagaLevelButtonView* cell : _scrollerController->ActiveCellViews()) {
        if (cell->Level() == firstOfZone) {
            cell->LevelView().AnimateOutFillBar();
        } else if (cell->Level() < firstOfZone) {
            cell->FadeOut(_scrollerController->ScrollDuration());
        }
    }
}

} // namespace velkit
