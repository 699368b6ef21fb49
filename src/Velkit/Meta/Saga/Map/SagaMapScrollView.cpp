/*
 * Runs the saga map: it follows the player's scrolling and moves the map by itself after a win, a
 * tap or a call from a cell. Show resets the state, reloads the data and either snaps to where an
 * animation will begin or rests on the active level. Once the player has pressed the list,
 * scrolling on to another unlocked level loads that level and raises its button. Scrolls that the
 * map makes itself set _isAnimationInProgress, so that they choose no levels on the way. LowerAll
 * refreshes the cells in view, so Raise comes after it.
 */
#include "Velkit/Meta/Saga/Map/SagaMapScrollView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"
#include "Velkit/Meta/Saga/Map/SagaMetaScrollerController.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/CanvasGroup.h"

namespace velkit {
namespace {

/// At the top of the list the focus moves up, to cells that cannot be scrolled down to it.
constexpr float FocusLineAtTop = 1200;
constexpr float TopPosition = 0.99f;

int ActiveLevel() {
    return Systems().LevelSystem().ActiveLevelInfo().LevelId;
}

} // namespace

SagaMapScrollView& SagaMapScrollView::Create(Node& parent, SagaGatedMeta& meta) {
    return Instantiate<SagaMapScrollView, ui::Node>(parent, "SagaMap", [&](ui::Node& root, SagaMapScrollView& map) {
        map._metaSystem = meta;
        map._frame = SagaMapFrame::Build(root);
        map._frame.HideRowsBehindFooter();
        map._scrollerController = root.Add<SagaMetaScrollerController>(*map._frame.List, *map._frame.CellRect, meta);
    });
}

void SagaMapScrollView::Initialize() {
    _scrollerController->Initialize(*this);
    _frame.List->OnScrolled.Subscribe(*this, [this](Vec2 position) { OnScrollValueChanged(position); });
    // Stays set until the next Show. Before the first press, position changes come from the map's
    // own placing and must not choose a level.
    _frame.List->OnPressed.Subscribe(*this, [this] { _isScrolling = true; });
    _frame.ScrollBackButton->Initialize([this] { ScrollToLevelClicked(); });
}

void SagaMapScrollView::Show(const std::any& model) {
    BaseMetaContainer::Show(model);
    // A flow stopped halfway leaves touches off and the animation flag set; SetAnimating below
    // puts both right for the new state.
    StopAllRoutines();
    _isScrolling = false;
    // Depends on the height of the screen, so it is worked out at each showing, and before the map
    // is placed, since it changes the list's padding.
    _lowestRowLine = _frame.RestLowestRowAboveFooter(_frame.ScreenHeight());
    InitializeViewData();
    SetScrollToLevelButtonState(false);
    _maxUnlockedLevel = Systems().LevelSystem().MaxUnlockedLevel();

    const SagaGatedScrollAnimationData& data = _scrollAnimationData;
    SetAnimating(data.CanPlayScrollAnimation);
    // Only the gate flows need the blocker; GateOpenedFlow and ScrollAndShowInfo take it down
    // again.
    Systems().GameMenuSystem().SetBlockerState(data.CanPlayScrollAnimation &&
                                               (data.IsGateUnlocked || data.IsGateBlocked));
    if (data.CanPlayScrollAnimation) {
        // Where the flow will begin, for popups that come before it.
        _scrollerController->SnapToLevel(data.LastLevelId);
    } else {
        PlaceOnActiveLevel();
    }
}

void SagaMapScrollView::InitializeViewData() {
    _scrollerController->ReloadData(_metaSystem->ZoneButtonsData());
    _scrollAnimationData = _metaSystem->GetScrollAnimationData();
}

void SagaMapScrollView::PlaceOnActiveLevel() {
    _scrollerController->SnapToLevel(_scrollAnimationData.ActiveLevelId - 1);
    LowerAll();
    Raise(_scrollAnimationData.ActiveLevelId, false);
}

void SagaMapScrollView::PlayButtonClicked() {
    Systems().MetaSystem().PlayButtonClicked();
}

// A level whose cell is out of view is passed over.
void SagaMapScrollView::Raise(int level, bool canAnimate) {
    if (const SagaLevelButtonView* cell = _scrollerController->GetCellViewAtLevel(level)) {
        cell->LevelView().TryActivateLevelButton(canAnimate);
    }
}

void SagaMapScrollView::LowerAll() {
    HideLevelInfo();
    _frame.List->RefreshActiveCellViews();
}

void SagaMapScrollView::HideLevelInfo() {
    if (_activeInfoViewCell) {
        _activeInfoViewCell->HideInfoView();
    }
}

// The flag silences OnScrollValueChanged, and the list stops taking touches; the two go together
// except in ScrollPast.
void SagaMapScrollView::SetAnimating(bool isAnimating) {
    _isAnimationInProgress = isAnimating;
    SetRayCasterState(!isAnimating);
}

void SagaMapScrollView::SetRayCasterState(bool state) {
    _frame.List->Group().SetTakesTouches(state);
}

void SagaMapScrollView::ForceSnapToLevel(int level) {
    _scrollerController->SnapToLevel(level);
}

void SagaMapScrollView::ForceSnapToGate() {
    _scrollerController->SnapToGate();
}

void SagaMapScrollView::OnScrollValueChanged(Vec2 scrollPosition) {
    if (_isAnimationInProgress || !_isScrolling) {
        return;
    }
    HideLevelInfo();
    const int level = _scrollerController->GetLevelAtPosition(FocusLineAt(scrollPosition));
    SetScrollToLevelButtonState(!_scrollAnimationData.AllLevelsPlayed && level != _maxUnlockedLevel);
    _frame.ScrollBackButton->SetArrowDirection(level < _maxUnlockedLevel);
    // Locked levels can be scrolled into focus, but they are neither loaded nor raised.
    if (level > _maxUnlockedLevel) {
        return;
    }
    // Scrolling within the same level skips the refresh and the load, which would otherwise be
    // repeated with every change of position.
    if (level != ActiveLevel()) {
        LowerAll();
        _metaSystem->LoadLevelFromScroller(level);
    }
    Raise(level, true);
}

// Returns the line, measured from the top of the list, whose level counts as chosen. With a lowest
// row line of 1900 the line is 1900 at the very bottom, 1800 with 100 left to scroll, and 1550
// from 350 upwards.
float SagaMapScrollView::FocusLineAt(Vec2 scrollPosition) const {
    if (scrollPosition.y >= TopPosition) {
        return FocusLineAtTop;
    }
    // Near the bottom the line sinks to the lowest row, which rests below it, so that every row can be chosen.
    const float sunk = _lowestRowLine - SagaMapFrame::FocusLine - (_frame.List->MaxOffset() - _frame.List->Offset());
    return SagaMapFrame::FocusLine + std::max(sunk, 0.0f);
}

void SagaMapScrollView::ScrollToLevelClicked() {
    SetScrollToLevelButtonState(false);
    PlayButtonImpact();
    if (!_scrollAnimationData.AllLevelsPlayed) {
        StartRoutine(ScrollBack());
    }
}

// The level is loaded and raised only on arrival, since its cell may not be in view before the
// scroll.
Routine SagaMapScrollView::ScrollBack() {
    SetAnimating(true);
    LowerAll();
    co_await _scrollerController->SmoothScrollToLevel(_maxUnlockedLevel - 1);
    _metaSystem->LoadLevelFromScroller(_maxUnlockedLevel);
    Raise(_maxUnlockedLevel, true);
    SetAnimating(false);
}

// Tapping a level takes the map there only once all levels are played; until then levels are
// chosen by scrolling.
void SagaMapScrollView::LevelButtonClicked(int level) {
    if (!_scrollAnimationData.AllLevelsPlayed) {
        return;
    }
    // Started before the rest so that the levels passed on the way are not loaded in turn.
    StartRoutine(ScrollPast(level));
    LowerAll();
    Raise(level, true);
    _metaSystem->LoadLevelFromScroller(level);
}

Routine SagaMapScrollView::ScrollPast(int level) {
    // Sets the flag alone, without SetAnimating, so the list keeps taking touches during this
    // scroll.
    _isAnimationInProgress = true;
    co_await _scrollerController->SmoothScrollToLevel(level);
    _isAnimationInProgress = false;
}

void SagaMapScrollView::ScrollToActiveLevelAndShowInfo(float delay, bool isGateClicked) {
    SetScrollToLevelButtonState(false);
    SetAnimating(true);
    LowerAll();
    // The level is loaded before the routine starts, and the number that comes back is where the
    // scroll will go.
    StartRoutine(ScrollAndShowInfo(_metaSystem->LoadLevelFromAutoScroller(), delay, isGateClicked));
}

Routine SagaMapScrollView::ScrollAndShowInfo(int level, float delay, bool isGateClicked) {
    co_await RealSeconds(delay);
    co_await _scrollerController->SmoothScrollToLevel(level - 1);
    HomePage().PlayButtonUpdate(false);
    // Fetched after the scroll, when the level's cell should be in view; it is kept so that
    // HideLevelInfo can close the bubble later.
    _activeInfoViewCell = _scrollerController->GetCellViewAtLevel(level);
    if (_activeInfoViewCell) {
        _activeInfoViewCell->ShowLevelInfoView();
    }
    SetAnimating(false);
    // A tap on the gate is not a step of the home queue, so there is nothing to move on.
    if (!isGateClicked) {
        NextHomeStep(_homeStep);
    }
    Systems().GameMenuSystem().SetBlockerState(false);
}

} // namespace velkit
