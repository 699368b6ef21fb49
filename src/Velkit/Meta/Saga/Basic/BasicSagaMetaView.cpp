/*
 * Shows the column and plays its move to a new level. Show copies the system's rows and animation
 * data; without a win to play it rests on the newest level, otherwise it puts up the column as it
 * stood before the win and waits. PlayMetaAnimation then sets up that picture again, blocks
 * touches and starts Animate, which scrolls on by one row, fills the road and passes the home
 * page's step on. Row 0 is the highest level, so after a win row 1 is the place that row 0 had
 * before it.
 */
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaScrollerController.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedLevelButtonView.h"
#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"
#include "engine/ui/CanvasGroup.h"

namespace velkit {

BasicSagaMetaView& BasicSagaMetaView::Create(Node& parent, BasicSagaMetaSystem& meta) {
    return Instantiate<BasicSagaMetaView, ui::Node>(parent, "BasicMap", [&](ui::Node& root, BasicSagaMetaView& map) {
        map._metaSystem = meta;
        map._frame = SagaMapFrame::Build(root);
        map._frame.FitToClearLine();
        map._scrollerController = root.Add<BasicSagaMetaScrollerController>(*map._frame.List, *map._frame.CellRect);
    });
}

void BasicSagaMetaView::Initialize() {
    _scrollerController->Initialize();
    ResetCanvas();
    _frame.List->OnScrolled.Subscribe(*this, [this](Vec2 /*position*/) { OnScrollChanged(); });
    // The newest level is the ahead count's last row from the top, and rests on the line clear of header and footer.
    const float newestRowTop =
        SagaMapFrame::ClearLine - (static_cast<float>(_metaSystem->LevelsToShowAhead()) - 0.5f) * SagaCellHeight;
    // With 1 ahead, the top row starts half a cell above the clear line, so its middle lies on it;
    // with 3, it starts 2.5 cells above and the third row's middle lies there. A start above the
    // view is held at the view's edge, and the division turns units into a share of the view.
    _rowLine = std::max(newestRowTop, 0.0f) / SagaMapFrame::FocusLine * SagaMapFrame::FocusShare;
    _frame.RowRest->SetLine(_rowLine, _scrollerController->CellOffset());
    // The column goes up no further than to rest its lowest level on the mist, where the road below it fades away,
    // lifted as far as its newest level is, for that level to come up to the clear line.
    ui::Insets padding = _frame.List->Padding();
    padding.Bottom = SagaMapFrame::BottomMistHidden + SagaMapFrame::BottomMistFading - SagaCellHeight / 2 +
                     SagaMapFrame::FocusLine - SagaMapFrame::ClearLine;
    _frame.List->SetPadding(padding);
}

void BasicSagaMetaView::LoadRows() {
    _scrollerController->ClearData();
    // The rows come lowest first and each goes on top, so the highest ends up at index 0.
    for (const BasicSagaLevelButtonViewData& row : _zoneButtonsViewData) {
        _scrollerController->AddCellData(row);
    }
    _scrollerController->ReloadData();
}

void BasicSagaMetaView::AddDummyLevels() {
    _scrollerController->ClearData();
    const int first = _scrollAnimationData.LastLevelId - _metaSystem->LevelsToShowBehind();
    // Last level 0 with 2 behind gives -2, so scenery rows -2 and -1 go below level 0.
    if (first < 0) {
        for (int level = first; level < 0; ++level) {
            _scrollerController->AddFillerData({{level}, MetaSagaButtonState::Completed});
        }
    } else {
        // With last level 5 and 2 behind, level 3 was the lowest row before the win and has now
        // dropped out; one row of scenery fills its place. Both branches add at least one row, so
        // row 1 is there to snap to even when a single level is listed.
        _scrollerController->AddFillerData(
            {{static_cast<int>(_zoneButtonsViewData.size())}, MetaSagaButtonState::Locked});
    }
    for (const BasicSagaLevelButtonViewData& row : _zoneButtonsViewData) {
        _scrollerController->AddCellData(row);
    }
    _scrollerController->ReloadData();
}

BasicSagaLevelButtonView* BasicSagaMetaView::LevelView(int level) const {
    return LevelViewOf(_scrollerController->GetCellViewAtLevel(level));
}

void BasicSagaMetaView::Show(const std::any& model) {
    BaseMetaContainer::Show(model);
    // A stopped Animate does not reach its own last lines, so the flag and the touches are put
    // back here.
    StopAllRoutines();
    _isAnimationInProgress = false;
    SetRayCasterState(true);
    _scrollAnimationData = _metaSystem->ScrollAnimationData();
    _zoneButtonsViewData = _metaSystem->ZoneButtonsData();
    if (_scrollAnimationData.CanPlayScrollAnimation) {
        // As the column stood before the win, for the popups that come before its animation.
        AddDummyLevels();
        _frame.List->RefreshActiveCellViews();
        _scrollerController->SnapToLevel(1, _rowLine);
        if (BasicSagaLevelButtonView* last = LevelView(_scrollAnimationData.LastLevelId)) {
            last->ActivateLevelButton(false);
        }
        // The flag stays set for PlayMetaAnimation to find.
        return;
    }
    LoadRows();
    _frame.List->RefreshActiveCellViews();
    _scrollerController->SnapToLevel(0, _rowLine);
    if (BasicSagaLevelButtonView* active = LevelView(_scrollAnimationData.ActiveLevelId)) {
        active->ActivateLevelButton(false);
    }
}

void BasicSagaMetaView::PlayButtonClicked() {
    Systems().MetaSystem().PlayButtonClicked();
}

void BasicSagaMetaView::ForceSnapToLevel(int level) {
    _scrollerController->SnapToLevel(level, _rowLine);
}

void BasicSagaMetaView::SetRayCasterState(bool state) {
    _frame.List->Group().SetTakesTouches(state);
}

void BasicSagaMetaView::PlayMetaAnimation() {
    // Taken before the check, so that the early return can pass it on too.
    _homeStep = HomeStepOut();
    // The exchange comes first, so the view's flag is cleared even when the view is inactive. The
    // system's flag is then left set, and the next Show prepares the animation again.
    if (!std::exchange(_scrollAnimationData.CanPlayScrollAnimation, false) || !IsActiveAndEnabled()) {
        NextHomeStep(_homeStep);
        return;
    }
    _isAnimationInProgress = true;
    AddDummyLevels();
    _metaSystem->ScrollAnimationStarted();
    SetRayCasterState(false);
    _scrollerController->SnapToLevel(1, _rowLine);
    if (BasicSagaLevelButtonView* last = LevelView(_scrollAnimationData.LastLevelId)) {
        // Still raised, to be lowered in view.
        last->ActivateLevelButton(false);
    }
    if (BasicSagaLevelButtonView* active = LevelView(_scrollAnimationData.ActiveLevelId)) {
        active->SetLevelForAnimation(true);
    }
    StartRoutine(Animate());
}

Routine BasicSagaMetaView::Animate() {
    const BasicSagaScrollAnimationData data = _scrollAnimationData;
    co_await RealSeconds(_viewConfigs.AnimationStartDelay);
    // Views are looked up again after a wait instead of being kept, since the list reuses its
    // cells.
    if (BasicSagaLevelButtonView* last = LevelView(data.LastLevelId)) {
        last->DeactivateLevelButton(true);
    }
    // Not awaited: the scroll and the filling of the road run together, and the step below decides
    // when the routine goes on.
    _scrollerController->SmoothScrollToLevel(0, _viewConfigs.EaseType, _viewConfigs.ScrollDuration, _rowLine);
    co_await PlayMapStep(LevelView(data.ActiveLevelId), &BasicSagaLevelButtonView::PlayFillBarAnimation);

    // Drops the scenery. It lies below the levels, so their indexes stay the same and the column
    // keeps its place.
    LoadRows();
    if (BasicSagaLevelButtonView* active = LevelView(data.ActiveLevelId)) {
        active->ActivateLevelButton(true);
    }
    SetRayCasterState(true);
    _isAnimationInProgress = false;
    // Comes last, so that touches are back and the flag is down before the next step begins.
    NextHomeStep(_homeStep);
}

void BasicSagaMetaView::OnScrollChanged() {
    ui::Node& content = _frame.List->Content();
    const Vec2 contentSize = content.RectSize();
    const Vec2 viewSize = _frame.List->RectSize();
    const float overscroll = _viewConfigs.MaxOverscroll;
    const Vec2 position = content.AnchoredPosition();
    // With content 3000 tall, a view of 1800 and an overscroll of 100, y may run from -100 to
    // 1300; content shorter than the view leaves -100 to 100. MaxOverscroll must not be negative,
    // or the bounds would cross for such content, which std::clamp does not allow.
    const Vec2 clamped{
        std::clamp(position.x, -std::max(contentSize.x - viewSize.x, 0.0f) - overscroll, overscroll),
        std::clamp(position.y, -overscroll, std::max(contentSize.y - viewSize.y, 0.0f) + overscroll),
    };
    if (clamped != position) {
        content.SetAnchoredPosition(clamped);
    }
}

} // namespace velkit
