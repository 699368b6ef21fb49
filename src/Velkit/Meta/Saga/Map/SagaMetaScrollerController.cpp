/*
 * Stores the map's cells in reverse, so that index 0 is the top of the list, and turns levels and
 * the gate into list indexes. ReloadData makes the list ask for its cells again, which GetCellView
 * answers by filling recycled views. Initialize has to come before that, since cells are shown
 * with the scroller view it stores.
 */
#include "Velkit/Meta/Saga/Map/SagaMetaScrollerController.h"

namespace velkit {
namespace {

constexpr float CellMiddle = 0.5f;

template <class Matches> int IndexOf(const std::vector<SagaGatedLevelButtonViewData>& cells, Matches matches) {
    const auto found = std::ranges::find_if(cells, matches, &SagaGatedLevelButtonViewData::ButtonData);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

} // namespace

void SagaMetaScrollerController::Initialize(ISagaMapScrollView& scrollerView) {
    _scrollerView = scrollerView;
    _myScroller.SetSource(*this);
}

void SagaMetaScrollerController::ReloadData(const std::vector<SagaGatedLevelButtonViewData>& cells) {
    // Levels 0, 1 and 2 are kept as 2, 1 and 0, so level 0 has index 2.
    _data.assign(cells.rbegin(), cells.rend());
    _myScroller.ReloadData();
}

ui::ListCell& SagaMetaScrollerController::GetCellView(ui::RecyclingList& list, int dataIndex) {
    auto& cell = list.TakeCell<SagaLevelButtonView>(
        [this](Node& parent) -> SagaLevelButtonView& { return SagaLevelButtonView::Create(parent, _meta); });
    cell.Show(_data.at(dataIndex), *_scrollerView);
    return cell;
}

void SagaMetaScrollerController::Snap(int dataIndex) {
    _myScroller.JumpTo(dataIndex, {.ViewOffset = SagaMapFrame::FocusShare, .CellOffset = CellMiddle});
}

Future<> SagaMetaScrollerController::Scroll(int dataIndex, float viewShare) {
    const Promise<> arrived;
    // The promise is resolved by the list's own callback, so a flow can wait for the end of the
    // jump.
    _myScroller.JumpTo(dataIndex, {viewShare, CellMiddle, _configs.EaseType, _configs.ScrollDuration,
                                   [arrived] { arrived.Resolve(); }});
    return arrived.GetFuture();
}

int SagaMetaScrollerController::GetDataIndex(int level) const {
    // A gate carries the level of the cell before it and comes first in the reversed data, so
    // without the IsGate test the search would stop at the gate.
    return IndexOf(_data, [level](const auto& cell) { return !cell.IsGate && cell.Level == level; });
}

int SagaMetaScrollerController::GateIndex() const {
    return IndexOf(_data, [](const auto& cell) { return cell.IsGate; });
}

int SagaMetaScrollerController::GetLevelAtPosition(float offset) const {
    return _data.at(_myScroller.IndexAtPosition(_myScroller.Offset() + offset)).ButtonData.Level;
}

SagaLevelButtonView* SagaMetaScrollerController::GetCellViewAtDataIndex(int dataIndex) const {
    return _myScroller.CellAt<SagaLevelButtonView>(dataIndex);
}

SagaGateView* SagaMetaScrollerController::GetGateView() const {
    const SagaLevelButtonView* cell = GetCellViewAtDataIndex(GateIndex());
    return cell ? &cell->GateView() : nullptr;
}

std::vector<SagaLevelButtonView*> SagaMetaScrollerController::ActiveCellViews() const {
    std::vector<SagaLevelButtonView*> cells;
    for (const Ref<ui::ListCell>& cell : _myScroller.ActiveCells()) {
        cells.push_back(static_cast<SagaLevelButtonView*>(cell.Get()));
    }
    return cells;
}

} // namespace velkit
