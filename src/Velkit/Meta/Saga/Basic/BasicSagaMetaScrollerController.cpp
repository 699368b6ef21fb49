/*
 * Holds the column's rows and hands the recycling list a cell for each row it asks for. Rows are
 * inserted at the front, so index 0 is the last one added, and scenery, added first, ends up in
 * the last _fillerRows places. After Initialize, a refill runs ClearData, then AddFillerData, then
 * AddCellData, and ReloadData makes the list read the rows again.
 */
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaScrollerController.h"

#include "Velkit/Extensions/RectTransformExtensions.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedLevelButtonView.h"

namespace velkit {

void BasicSagaMetaScrollerController::Initialize() {
    ClearData();
    _sagaScroller.SetLookAhead(_config.LookAheadBefore);
    _sagaScroller.SetSource(*this);
}

void BasicSagaMetaScrollerController::AddFillerData(const BasicSagaLevelButtonViewData& data) {
    AddCellData(data);
    // A row carries no mark of being scenery; this count alone tells. A filler added after a level
    // would make a level's row count as scenery.
    ++_fillerRows;
}

void BasicSagaMetaScrollerController::ClearData() {
    _data.clear();
    _fillerRows = 0;
}

float BasicSagaMetaScrollerController::GetCellViewSize(int /*dataIndex*/) {
    return RectTransformExtensions::GetHeight(*_sagaMenuItemRect);
}

ui::ListCell& BasicSagaMetaScrollerController::GetCellView(ui::RecyclingList& list, int dataIndex) {
    auto& cell = list.TakeCell<BasicSagaGatedLevelButtonView>(
        [](Node& parent) -> BasicSagaGatedLevelButtonView& { return BasicSagaGatedLevelButtonView::Create(parent); });
    const BasicSagaLevelButtonViewData& row = _data.at(dataIndex);
    // With 5 rows and 2 fillers, indexes 3 and 4 are scenery and 0 to 2 are levels.
    if (dataIndex >= GetNumberOfCells() - _fillerRows) {
        cell.ShowFiller(row.ButtonData.Level);
    } else {
        cell.ShowLevel(row.ButtonData.Level, row.ButtonState);
    }
    return cell;
}

BasicSagaGatedLevelButtonView* BasicSagaMetaScrollerController::GetCellViewAtLevel(int level) const {
    const auto found = std::ranges::find(_data, level, [](const auto& row) { return row.ButtonData.Level; });
    const auto index = static_cast<int>(found - _data.begin());
    // An unlisted level gives the index one past the end, which also ends in null here, even
    // without fillers. If a filler shares a level's number, the level is found first, as it lies
    // in front.
    return index >= std::ssize(_data) - _fillerRows ? nullptr : GetCellViewAtDataIndex(index);
}

BasicSagaGatedLevelButtonView* BasicSagaMetaScrollerController::GetCellViewAtDataIndex(int dataIndex) const {
    return _sagaScroller.CellAt<BasicSagaGatedLevelButtonView>(dataIndex);
}

int BasicSagaMetaScrollerController::GetCellViewIndexAtPosition(float offset) const {
    return _sagaScroller.IndexAtPosition(_sagaScroller.Offset() + offset);
}

std::vector<BasicSagaGatedLevelButtonView*> BasicSagaMetaScrollerController::ActiveCellViews() const {
    std::vector<BasicSagaGatedLevelButtonView*> cells;
    for (const Ref<ui::ListCell>& cell : _sagaScroller.ActiveCells()) {
        cells.push_back(static_cast<BasicSagaGatedLevelButtonView*>(cell.Get()));
    }
    return cells;
}

void BasicSagaMetaScrollerController::SnapToLevel(int row, float scrollerOffset) {
    _sagaScroller.JumpTo(row, {.ViewOffset = scrollerOffset, .CellOffset = _config.CellOffset});
}

Future<> BasicSagaMetaScrollerController::SmoothScrollToLevel(int row, Ease ease, float duration,
                                                              float scrollerOffset) {
    // The callback keeps its own copy of the promise, so it can resolve it after this method has
    // returned.
    const Promise<> arrived;
    _sagaScroller.JumpTo(row, {scrollerOffset, _config.CellOffset, ease, duration, [arrived] { arrived.Resolve(); }});
    return arrived.GetFuture();
}

} // namespace velkit
