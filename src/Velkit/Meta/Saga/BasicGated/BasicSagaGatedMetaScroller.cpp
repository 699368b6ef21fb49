/*
 * Feeds the gated map's cells to the recycling list and turns levels and the gate into row indexes
 * for lookups and jumps. Initialize has to come first: it sets the scroll view that GetCellView
 * passes to cells and the padding that SetBottomPadding counts from. Index lookups search the
 * rows, while cell lookups reach just what the list holds at the moment and can give null.
 */
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaScroller.h"

#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"

namespace velkit {

void BasicSagaGatedMetaScroller::Initialize(ISagaMapScrollView& scrollerView) {
    _scrollerView = scrollerView;
    _data.clear();
    // Read before SetBottomPadding changes it; a later Initialize would take the reduced padding
    // as the default.
    _defaultPadding = _myScroller.Padding().Bottom;
    _myScroller.SetLookAhead(_config.LookAheadBefore);
    _myScroller.SetSource(*this);
}

void BasicSagaGatedMetaScroller::SetBottomPadding(int maxUnlockedLevel, int currentZoneStartLevel) {
    const int levels = std::clamp(maxUnlockedLevel - currentZoneStartLevel, 0, _config.LevelsToPadd);
    ui::Insets padding = _myScroller.Padding();
    // Counted from the default, so repeated calls do not add up. With a default of 600, an offset
    // of 100 and LevelsToPadd at 3, being 2 levels into the zone gives 400, and from 3 levels on
    // it stays at 300.
    padding.Bottom = _defaultPadding - static_cast<float>(_config.BottomPaddingOffset * levels);
    _myScroller.SetPadding(padding);
}

ui::ListCell& BasicSagaGatedMetaScroller::GetCellView(ui::RecyclingList& list, int dataIndex) {
    auto& cell = list.TakeCell<BasicSagaGatedLevelButtonView>(
        [](Node& parent) -> BasicSagaGatedLevelButtonView& { return BasicSagaGatedLevelButtonView::Create(parent); });
    const Row& row = _data.at(dataIndex);
    if (row.IsFiller) {
        cell.ShowFiller(row.Data.ButtonData.Level);
    } else {
        cell.Show(row.Data, *_scrollerView);
    }
    return cell;
}

int BasicSagaGatedMetaScroller::GetDataIndex(int level) const {
    // The gate carries the number of its zone's last level, so without the flag tests it could be
    // returned in that level's place. An unlisted level gives -1.
    const auto found = std::ranges::find_if(_data, [level](const Row& row) {
        return !row.IsFiller && !row.Data.ButtonData.IsGate && row.Data.ButtonData.Level == level;
    });
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

int BasicSagaGatedMetaScroller::GateIndex() const {
    const auto found = std::ranges::find_if(_data, [](const Row& row) { return row.Data.ButtonData.IsGate; });
    // Without a gate this gives row 0, not the -1 of GetDataIndex.
    return found == _data.end() ? 0 : static_cast<int>(found - _data.begin());
}

int BasicSagaGatedMetaScroller::IndexAfter(int level) const {
    // 7 gives the row of level 8, and 0 or less gives that of level 1. If that level is not
    // listed, the result is row 0.
    return std::max(GetDataIndex(level <= 0 ? 1 : level + 1), 0);
}

int BasicSagaGatedMetaScroller::GetCellViewIndexAtPosition(float offset) const {
    // The offset counts from the view's start, so the list's scroll offset is added to get a place
    // in the content.
    return _myScroller.IndexAtPosition(_myScroller.Offset() + offset);
}

BasicSagaGatedLevelButtonView* BasicSagaGatedMetaScroller::GetCellViewAtLevel(int level) const {
    const int index = GetDataIndex(level);
    return index < 0 ? nullptr : GetCellViewAtDataIndex(index);
}

BasicSagaGatedLevelButtonView* BasicSagaGatedMetaScroller::GetCellViewAtDataIndex(int dataIndex) const {
    return _myScroller.CellAt<BasicSagaGatedLevelButtonView>(dataIndex);
}

BaseSagaGateView* BasicSagaGatedMetaScroller::GetGateView() const {
    // Goes through the live cells, not the rows, so a gate that is listed but out of view gives
    // null.
    for (BasicSagaGatedLevelButtonView* cell : ActiveCellViews()) {
        if (cell->IsGate()) {
            return &cell->GateView();
        }
    }
    return nullptr;
}

std::vector<BasicSagaGatedLevelButtonView*> BasicSagaGatedMetaScroller::ActiveCellViews() const {
    std::vector<BasicSagaGatedLevelButtonView*> cells;
    for (const Ref<ui::ListCell>& cell : _myScroller.ActiveCells()) {
        cells.push_back(static_cast<BasicSagaGatedLevelButtonView*>(cell.Get()));
    }
    return cells;
}

Future<> BasicSagaGatedMetaScroller::Jump(int dataIndex, bool isSmooth) {
    const Promise<> arrived;
    ui::ListJump jump{.ViewOffset = SagaMapFrame::FocusShare, .CellOffset = CellOffset};
    // Otherwise the jump keeps ListJump's own ease and time. The callback is set in both cases, so
    // the future serves either kind of jump.
    if (isSmooth) {
        jump.Ease = _scrolling.EaseType;
        jump.Seconds = _scrolling.ScrollDuration;
    }
    jump.OnComplete = [arrived] { arrived.Resolve(); };
    _myScroller.JumpTo(dataIndex, std::move(jump));
    return arrived.GetFuture();
}

} // namespace velkit
