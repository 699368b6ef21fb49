/*
 * Shows the gated map's rows in a recycling list, and moves and animates them after a win and as
 * the player scrolls. Show copies the system's rows and scroll data; if a win is waiting it only
 * snaps to where the flow starts, and PlayMetaAnimation then runs LevelFlow or GateFlow as a
 * coroutine. Scrolls are given the level before the wanted one, so a snap to `level - 1` brings
 * `level` to the focus line. While `_isAnimationInProgress` is set, OnScrollValueChanged chooses
 * no level, so a routine that sets the flag has to clear it at its end.
 */
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaScroller.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/CanvasGroup.h"

namespace velkit {
namespace {

/// At the top of the list the probe moves up, to cells that cannot be scrolled down to the focus line.
constexpr float FocusLineAtTop = 1200;
// The scroll's y from which the map counts as being at its top: 0.995 does, 0.98 does not.
constexpr float TopPosition = 0.99f;

} // namespace

BasicSagaGatedMetaView& BasicSagaGatedMetaView::Create(Node& parent, BasicSagaGatedMetaSystem& meta) {
    return Instantiate<BasicSagaGatedMetaView, ui::Node>(
        parent, "BasicGatedMap", [&](ui::Node& root, BasicSagaGatedMetaView& map) {
            map._metaSystem = meta;
            map._frame = SagaMapFrame::Build(root);
            map._frame.FitToClearLine();
            // The scroller keeps references to the frame's list and to `_configs`, so the frame is
            // built first and the map has to outlive its scroller.
            map._scrollerController =
                root.Add<BasicSagaGatedMetaScroller>(*map._frame.List, *map._frame.CellRect, map._configs);
        });
}

void BasicSagaGatedMetaView::Initialize() {
    _scrollerController->Initialize(*this);
    _frame.RowRest->SetLine(SagaMapFrame::ClearShare, BasicSagaGatedMetaScroller::CellOffset);
    LoadZoneButtons();
    _frame.List->OnScrolled.Subscribe(*this, [this](Vec2 position) { OnScrollValueChanged(position); });
    ResetCanvas();
    _frame.ScrollBackButton->Initialize([this] { ScrollToLevelClicked(); });
    // The map's own snaps and scrolls move the list too; only a press marks the movement as the
    // player's.
    _frame.List->OnPressed.Subscribe(*this, [this] { _isScrolling = true; });
}

// The system lists its rows from the lowest level up and AddCellData puts each on top, so the
// highest ends up first. Filler rows of an earlier animation go with ClearData.
void BasicSagaGatedMetaView::LoadZoneButtons() {
    _zoneButtonsViewData = _metaSystem->ZoneButtonsData();
    _scrollerController->ClearData();
    for (const BasicSagaGatedLevelButtonViewData& entry : _zoneButtonsViewData) {
        _scrollerController->AddCellData(entry);
    }
    _scrollerController->ReloadData();
}

void BasicSagaGatedMetaView::InitializeViewData() {
    // This sets the padding that is read and capped below, so it has to come first.
    _scrollerController->SetBottomPadding(Systems().LevelSystem().MaxUnlockedLevel(),
                                          _metaSystem->CurrentZoneStartLevel());
    // Near a zone's first level the newest level would rest on the clear line over empty road: let the lowest row
    // rest no higher than just above the footer instead, so that the map shows the levels ahead.
    ui::Insets padding = _frame.List->Padding();
    const float aboveFooter =
        SagaMapFrame::BottomPaddingFor(SagaMapFrame::LineAboveFooter(_frame.ScreenHeight(), SagaMapFrame::ClearLine));
    // With a padding of 900 and 600 above the footer, the lowest row sinks by 300 and the padding
    // becomes 600. ProbeLineAt lowers its line by the same amount.
    _sunkBy = std::max(0.0f, padding.Bottom - aboveFooter);
    padding.Bottom = std::min(padding.Bottom, aboveFooter);
    _frame.List->SetPadding(padding);
    LoadZoneButtons();
    _scrollAnimationData = _metaSystem->ScrollAnimationData();
}

void BasicSagaGatedMetaView::Show(const std::any& model) {
    BaseMetaContainer::Show(model);
    // A flow left over from an earlier showing would go on scrolling over the new rows.
    StopAllRoutines();
    _isScrolling = false;
    _isAnimationInProgress = true;
    InitializeViewData();
    SetRayCasterState(true);
    SetScrollToLevelButtonState(false);
    _maxUnlockedLevel = Systems().LevelSystem().MaxUnlockedLevel();
    const BasicSagaGatedScrollAnimationData& data = _scrollAnimationData;
    // For a gate that opens, the blocker goes up here and stays up until the end of GateFlow.
    Systems().GameMenuSystem().SetBlockerState(data.CanPlayScrollAnimation &&
                                               (data.IsGateUnlocked || data.IsGateBlocked));
    if (data.CanPlayScrollAnimation) {
        // Where the flow will begin, for the popups that come before it.
        _scrollerController->SnapToLevel(data.IsGateUnlocked ? data.LastLevelId - 1 : data.LastLevelId);
        // `_isAnimationInProgress` stays set, for the flow to clear when it ends.
        return;
    }
    _scrollerController->SnapToLevel(data.ActiveLevelId - 1);
    RefreshCells();
    ActivateLevelButton(data.ActiveLevelId, false);
    Systems().GameMenuSystem().SetBlockerState(false);
    _isAnimationInProgress = false;
}

void BasicSagaGatedMetaView::RefreshCells() {
    // The info is hidden before the refresh, while the cell that shows it is still known.
    if (_infoCell) {
        _infoCell->HideInfoView();
    }
    _frame.List->RefreshActiveCellViews();
}

void BasicSagaGatedMetaView::PlayButtonClicked() {
    Systems().MetaSystem().PlayButtonClicked();
}

void BasicSagaGatedMetaView::SetRayCasterState(bool state) {
    _frame.List->Group().SetTakesTouches(state);
}

void BasicSagaGatedMetaView::ForceSnapToLevel(int level) {
    _scrollerController->SnapToLevel(level);
}

// The animation after a win

void BasicSagaGatedMetaView::PlayMetaAnimation() {
    _homeStep = HomeStepOut();
    // The exchange runs before the second test, so the animation is used up even if the map is
    // inactive, and a second call goes straight on to the next home step.
    if (!std::exchange(_scrollAnimationData.CanPlayScrollAnimation, false) || !IsActiveAndEnabled()) {
        NextHomeStep(_homeStep);
        return;
    }
    _isAnimationInProgress = true;
    _scrollerController->ClearData();
    const int firstFiller = _scrollAnimationData.LastLevelId - _metaSystem->LevelsToShowBehind();
    if (firstFiller < 0) {
        // With LastLevelId 1 and 3 levels behind, the fillers are -2 and -1. They are added before
        // the real rows and so lie below level 0.
        for (int level = firstFiller; level < 0; ++level) {
            _scrollerController->AddFillerData(
                {.ButtonData = {.Level = level}, .ButtonState = MetaSagaButtonState::Completed});
        }
    } else {
        const int level = static_cast<int>(_zoneButtonsViewData.size());
        _scrollerController->AddFillerData({.ButtonData = {.Level = level}});
    }
    // These are the rows copied when the map was shown. After a gate win they still hold the old
    // zone, its gate and the levels added behind it.
    for (const BasicSagaGatedLevelButtonViewData& entry : _zoneButtonsViewData) {
        _scrollerController->AddCellData(entry);
    }
    _scrollerController->ReloadData();
    const bool isGateReached = _scrollAnimationData.IsGateUnlocked;
    // The system may move on to the next zone here, but the list keeps the old rows, so GateFlow
    // can still find the gate.
    _metaSystem->ScrollAnimationStarted();
    StartRoutine(isGateReached ? GateFlow() : LevelFlow());
}

Routine BasicSagaGatedMetaView::LevelFlow() {
    const BasicSagaGatedScrollAnimationData data = _scrollAnimationData;
    SetRayCasterState(false);
    _scrollerController->SnapToLevel(data.LastLevelId);
    if (data.CanResetForAnimation) {
        // The cell is prepared before the scroll begins, and LevelFillBar plays its bar once the
        // scroll is over.
        SetLevelForAnimation(data.ActiveLevelId);
    }
    co_await _scrollerController->SmoothScrollToLevel(data.ActiveLevelId - 1);
    co_await LevelFillBar(data.ActiveLevelId);
    // Takes the filler rows out again. The level is activated after this, on a cell looked up in
    // the new rows.
    LoadZoneButtons();
    ActivateLevelButton(data.ActiveLevelId, true);
    SetRayCasterState(true);
    _isAnimationInProgress = false;
    NextHomeStep(_homeStep);
}

Routine BasicSagaGatedMetaView::GateFlow() {
    // A copy, because InitializeViewData replaces the member before the flow is over.
    const BasicSagaGatedScrollAnimationData data = _scrollAnimationData;
    Systems().GameMenuSystem().MoveOutPlayButton();
    SetRayCasterState(false);
    // Puts the zone's last level on the line, so that the scroll to the gate starts from it.
    _scrollerController->SnapToLevel(data.LastLevelId - 1);
    SetGateForAnimation();
    co_await _scrollerController->SmoothScrollToGate();
    co_await GateStep(&BaseSagaGateView::PlayFillBarAnimation);
    co_await GateStep(&BaseSagaGateView::PlayGateUnlockAnimation);

    ActivateLevelButton(data.ActiveLevelId, false);
    AnimateOutFillBarsOnGate(data.ActiveLevelId);
    // The scroll is started but not yet awaited, so the home page's next step can run alongside
    // it. The rows are exchanged only after it has arrived.
    const Future<> arrived = _scrollerController->SmoothScrollToLevel(data.ActiveLevelId);
    NextHomeStep(_homeStep);
    co_await arrived;

    // The next zone's rows and padding replace the old ones here. The row numbers change with
    // them, so the position has to be set again by the snap.
    InitializeViewData();
    _scrollerController->SnapToLevel(data.ActiveLevelId - 1);
    ActivateLevelButton(data.ActiveLevelId, false);
    Systems().GameMenuSystem().SetBlockerState(false);
    _isAnimationInProgress = false;
    SetRayCasterState(true);
}

Future<> BasicSagaGatedMetaView::LevelFillBar(int levelId) {
    return PlayMapStep(LevelViewOf(_scrollerController->GetCellViewAtLevel(levelId)),
                       &BasicSagaLevelButtonView::PlayFillBarAnimation);
}

// The member pointer chooses the gate's animation, so the flow can await the same steps that the
// public methods offer with a callback.
Future<> BasicSagaGatedMetaView::GateStep(void (BaseSagaGateView::*animation)(Action)) {
    return PlayMapStep(_scrollerController->GetGateView(), animation);
}

// The player's scrolling and taps

void BasicSagaGatedMetaView::OnScrollValueChanged(Vec2 scrollPosition) {
    // Leaves out movement made by the map itself, and any that comes before the first press since
    // Show.
    if (_isAnimationInProgress || !_isScrolling) {
        return;
    }
    const int index = _scrollerController->GetCellViewIndexAtPosition(ProbeLineAt(scrollPosition));
    if (index < 0) {
        return;
    }
    const int level = _scrollerController->LevelAt(index);
    // With level 12 unlocked, the button appears at level 15 and goes away at 12 or below.
    const bool isAhead = !_scrollAnimationData.AllLevelsPlayed && _maxUnlockedLevel < level;
    SetScrollToLevelButtonState(isAhead);
    _frame.ScrollBackButton->SetArrowDirection(false);
    if (level == Systems().LevelSystem().ActiveLevelInfo().LevelId) {
        // The cell is fetched by its row and not by its level, since the row is already known.
        if (BasicSagaGatedLevelButtonView* cell = _scrollerController->GetCellViewAtDataIndex(index)) {
            cell->LevelView().TryActivateLevelButton(true);
        }
    }
}

float BasicSagaGatedMetaView::ProbeLineAt(Vec2 scrollPosition) const {
    // Tested before the end of the scroll, so a list short enough to be at both uses the top line.
    if (scrollPosition.y >= TopPosition) {
        return FocusLineAtTop;
    }
    // At the end of the scroll the newest level may rest below the line, near a zone's first level.
    const bool isAtEnd = _frame.List->MaxOffset() - _frame.List->Offset() < 1;
    // Without the shift, the line would rest on a row above the newest level, which then could not
    // be chosen by scrolling down to it.
    return SagaMapFrame::ClearLine + (isAtEnd ? _sunkBy : 0);
}

void BasicSagaGatedMetaView::ScrollToLevelClicked() {
    SetScrollToLevelButtonState(false);
    PlayButtonImpact();
    if (!_scrollAnimationData.AllLevelsPlayed) {
        StartRoutine(ScrollBack());
    }
}

Routine BasicSagaGatedMetaView::ScrollBack() {
    _isAnimationInProgress = true;
    // Touches are off for the length of the scroll, so the player cannot pull against it.
    SetRayCasterState(false);
    co_await _scrollerController->SmoothScrollToLevel(_maxUnlockedLevel - 1);
    SetRayCasterState(true);
    // Comes after the scroll, because activating a level whose cell is out of view does nothing.
    ActivateLevelButton(_maxUnlockedLevel, true);
    _isAnimationInProgress = false;
}

void BasicSagaGatedMetaView::ScrollToActiveLevelAndShowInfo(float delay, bool isGateClicked) {
    SetScrollToLevelButtonState(false);
    // Set before the routine starts, so that the delay counts as part of the animation too.
    _isAnimationInProgress = true;
    SetRayCasterState(false);
    StartRoutine(ScrollAndShowInfo(delay, isGateClicked));
}

Routine BasicSagaGatedMetaView::ScrollAndShowInfo(float delay, bool isGateClicked) {
    co_await RealSeconds(delay);
    co_await _scrollerController->SmoothScrollToLevel(_maxUnlockedLevel - 1);
    SetRayCasterState(true);
    _isAnimationInProgress = false;
    ActivateLevelButton(_maxUnlockedLevel, true);
    // After a tap on the gate the home step is left as it is.
    if (!isGateClicked) {
        NextHomeStep(_homeStep);
    }
    Systems().GameMenuSystem().SetBlockerState(false);
}

void BasicSagaGatedMetaView::LevelButtonClicked(int level) {
    StartRoutine(ScrollPast(level));
}

// Brings the level after the tapped one to the line. Touches stay on here, but no level is chosen
// until the scroll ends.
Routine BasicSagaGatedMetaView::ScrollPast(int level) {
    _isAnimationInProgress = true;
    co_await _scrollerController->SmoothScrollToLevel(level);
    _isAnimationInProgress = false;
}

// Steps on one cell

void BasicSagaGatedMetaView::ActivateLevelButton(int levelId, bool canAnimate) {
    if (BasicSagaLevelButtonView* view = LevelViewOf(_scrollerController->GetCellViewAtLevel(levelId))) {
        view->ActivateLevelButton(canAnimate);
    }
}

void BasicSagaGatedMetaView::DeactivateLevelButton(int levelId, bool canAnimate) {
    if (BasicSagaLevelButtonView* view = LevelViewOf(_scrollerController->GetCellViewAtLevel(levelId))) {
        view->DeactivateLevelButton(canAnimate);
    }
}

void BasicSagaGatedMetaView::ShowLevelInfoView(int levelId) {
    if (BasicSagaGatedLevelButtonView* cell = _scrollerController->GetCellViewAtLevel(levelId)) {
        // Kept so that RefreshCells can hide the info again.
        _infoCell = cell;
        cell->ShowLevelInfoView();
    }
}

void BasicSagaGatedMetaView::PlayLockWobbleAndShowInfo() {
    if (BaseSagaGateView* gate = _scrollerController->GetGateView()) {
        gate->PlayLockWobbleAndShowInfo();
    }
}

void BasicSagaGatedMetaView::PlayLevelFillBarAnimation(int levelId, Action onComplete) {
    LevelFillBar(levelId).Then(*this, [onComplete](const Future<>&) { Invoke(onComplete); });
}

void BasicSagaGatedMetaView::PlayGateFillBarAnimation(Action onComplete) {
    GateStep(&BaseSagaGateView::PlayFillBarAnimation).Then(*this, [onComplete](const Future<>&) {
        Invoke(onComplete);
    });
}

void BasicSagaGatedMetaView::PlayGateUnlockAnimation(Action onComplete) {
    GateStep(&BaseSagaGateView::PlayGateUnlockAnimation).Then(*this, [onComplete](const Future<>&) {
        Invoke(onComplete);
    });
}

// The level and the gate are looked up separately, so one that is out of view does not hold back
// the other.
void BasicSagaGatedMetaView::AnimateOutFillBarsOnGate(int levelId) {
    if (BasicSagaLevelButtonView* view = LevelViewOf(_scrollerController->GetCellViewAtLevel(levelId))) {
        view->AnimateOutFillBar();
    }
    if (BaseSagaGateView* gate = _scrollerController->GetGateView()) {
        gate->AnimateOutFillBar();
    }
}

void BasicSagaGatedMetaView::SetGateForAnimation() {
    if (BaseSagaGateView* gate = _scrollerController->GetGateView()) {
        gate->SetGateForAnimation();
    }
}

void BasicSagaGatedMetaView::SetLevelForAnimation(int levelId) {
    if (BasicSagaGatedLevelButtonView* cell = _scrollerController->GetCellViewAtLevel(levelId)) {
        // The cell passes on whether it has a bar at all, which the system denies to a zone's
        // first level.
        cell->LevelView().SetLevelForAnimation(cell->CanHaveFillBar());
    }
}

} // namespace velkit
