/*
 * Keeps a running sum of row heights and uses it to find the rows that the view and its look-ahead
 * touch. Each movement reaches ShowRowsInView through OnViewChanged; it first turns cells outside
 * that range into spares, then asks the source for the missing rows, which can take those spares
 * again through TakeCell. The active cells stay sorted by row without gaps in the range. A timed
 * jump replaces the normal coasting until it ends.
 */
#include "engine/ui/scroll/RecyclingList.h"

#include <algorithm>

namespace engine::ui {

void RecyclingList::SetSource(Ref<ListSource> source) {
    _source = source;
    ReloadData();
}

void RecyclingList::ReloadData() {
    // The range 0 to -1 holds no index, so every cell becomes spare and its row is asked for anew.
    RecycleOutside(0, -1);
    MeasureRows();
    // MoveTo keeps a glide going, unlike SetOffset, and fills the view through OnViewChanged.
    MoveTo(Clamp(Offset(), 0.0f, MaxOffset()));
}

void RecyclingList::ReloadData(float positionFactor) {
    RecycleOutside(0, -1);
    MeasureRows();
    SetOffset(positionFactor * MaxOffset());
}

void RecyclingList::RefreshActiveCellViews() {
    // Iterates over a copy, because a refresh may reload the list and change _cells.
    for (const auto& cell : std::vector(_cells)) {
        cell->RefreshCellView();
    }
}

int RecyclingList::IndexAtPosition(float position) const {
    // Finds the first row that ends beyond the position. With ends 100, 250 and 300, position 100
    // gives row 1 and position 400 is capped to row 2.
    const auto row = std::ranges::upper_bound(_rowEnds, position - _padding.Top);
    return std::min(static_cast<int>(row - _rowEnds.begin()), CellCount() - 1);
}

float RecyclingList::PositionOf(int dataIndex) const {
    return _padding.Top + (dataIndex == 0 ? 0 : _rowEnds.at(dataIndex - 1));
}

float RecyclingList::RowHeight(int dataIndex) const {
    return _padding.Top + _rowEnds.at(dataIndex) - PositionOf(dataIndex);
}

void RecyclingList::JumpTo(int dataIndex, ListJump jump) {
    // The old jump's completion is held back until the new state is in place, so that it may
    // itself start another jump.
    const Action cutShort = EndJump();
    StopMovement();
    if (jump.Seconds > 0) {
        _jump = RunningJump{std::move(jump), dataIndex, Offset()};
        Invoke(cutShort);
        return;
    }
    MoveTo(JumpTarget(dataIndex, jump));
    Invoke(cutShort);
    Invoke(jump.OnComplete);
}

float RecyclingList::JumpTarget(int dataIndex, const ListJump& jump) {
    // MaxOffset also updates the layout, so Height() below is current.
    const float range = MaxOffset();
    if (_rowEnds.empty()) {
        return 0;
    }
    const int row = Clamp(dataIndex, 0, CellCount() - 1);
    // Centring a row of 100 at 1000 in a view of 600, with both offsets 0.5, gives 1000 + 50 - 300
    // = 750.
    return Clamp(PositionOf(row) + RowHeight(row) * jump.CellOffset - Height() * jump.ViewOffset, 0.0f, range);
}

Action RecyclingList::EndJump() {
    const auto jump = std::exchange(_jump, std::nullopt);
    return jump ? jump->Plan.OnComplete : nullptr;
}

void RecyclingList::SetPadding(const Insets& padding) {
    _padding = padding;
    ResizeContent();
    // Cells that stay in view are not placed again by ShowRowsInView, so they are moved here.
    for (const auto& cell : _cells) {
        PlaceCell(*cell);
    }
    ShowRowsInView();
}

void RecyclingList::SetLookAhead(float before, float after) {
    _lookAheadBefore = before;
    _lookAheadAfter = after;
    ShowRowsInView();
}

void RecyclingList::OnDragBegin(const PointerEvent& event) {
    ScrollArea::OnDragBegin(event);
    Invoke(EndJump());
}

void RecyclingList::Coast(float seconds) {
    if (!_jump) {
        ScrollArea::Coast(seconds);
        return;
    }
    _jump->Elapsed += seconds;
    const float progress = _jump->Elapsed / _jump->Plan.Seconds;
    // Worked out anew each frame, so the jump still lands on its row if heights or padding change
    // on the way.
    const float target = JumpTarget(_jump->DataIndex, _jump->Plan);
    StopMovement();
    if (progress < 1) {
        MoveTo(LerpUnclamped(_jump->From, target, Eased(_jump->Plan.Ease, progress)));
        return;
    }
    // The jump is cleared before its completion runs, so a jump started there is not wiped.
    const Action onComplete = EndJump();
    MoveTo(target);
    Invoke(onComplete);
}

void RecyclingList::OnViewChanged() {
    ShowRowsInView();
}

void RecyclingList::OnHidden() {
    ScrollArea::OnHidden();
    _jump.reset();
}

void RecyclingList::MeasureRows() {
    _rowEnds.clear();
    float end = 0;
    const int count = _source ? _source->GetNumberOfCells() : 0;
    for (int row = 0; row < count; ++row) {
        // Heights 100, 150 and 50 are stored as 100, 250 and 300.
        end += _source->GetCellViewSize(row);
        _rowEnds.push_back(end);
    }
    ResizeContent();
}

void RecyclingList::ResizeContent() {
    // Negative padding can outweigh the rows, hence the floor of 0.
    Content().Tall(std::max(_padding.Total().y + (_rowEnds.empty() ? 0 : _rowEnds.back()), 0.0f));
}

void RecyclingList::ShowRowsInView() {
    // Showing a cell may update the layout, which may resize the list and so lead back here.
    if (!_source || _rowEnds.empty() || std::exchange(_isFilling, true)) {
        return;
    }
    const int first = IndexAtPosition(Offset() - _lookAheadBefore);
    const int last = IndexAtPosition(Offset() + Height() + _lookAheadAfter);
    RecycleOutside(first, last);
    Guarded([&] {
        for (int row = first; row <= last; ++row) {
            if (!FindCell(row)) {
                // Rows before this one already have cells, so row - first is its place in _cells.
                AddCell(row, row - first);
            }
        }
    });
    _isFilling = false;
}

void RecyclingList::AddCell(int dataIndex, int place) {
    ListCell& cell = _source->GetCellView(*this, dataIndex);
    // Set after GetCellView returns, so the source must use its own argument and not DataIndex().
    // PlaceCell needs it.
    cell._dataIndex = dataIndex;
    PlaceCell(cell);
    cell.GetNode().SetSiblingIndex(place);
    _cells.emplace(_cells.begin() + place, cell);
}

void RecyclingList::PlaceCell(ListCell& cell) const {
    const Insets margins(_padding.Left, PositionOf(cell._dataIndex), _padding.Right, 0);
    auto& node = dynamic_cast<Node&>(cell.GetNode());
    node.Dock(Edge::Top, RowHeight(cell._dataIndex), margins).PivotAt(Anchor::Center);
}

void RecyclingList::RecycleOutside(int first, int last) {
    std::erase_if(_cells, [&](const Ref<ListCell>& cell) {
        if (cell && cell->_dataIndex >= first && cell->_dataIndex <= last) {
            return false;
        }
        if (cell) {
            cell->_dataIndex = -1;
            cell->GetNode().SetActive(false);
            // Keeps the active cells in the first sibling places, which AddCell counts on.
            cell->GetNode().SetAsLastSibling();
            _spareCells.push_back(cell);
        }
        return true;
    });
}

ListCell* RecyclingList::TakeSpare(const std::type_info& type) {
    const auto spare = std::ranges::find_if(_spareCells, [&](const Ref<ListCell>& ref) {
        const ListCell* cell = ref.Get();
        // The exact class must match, not a base, because TakeCell casts statically.
        return cell && typeid(*cell) == type;
    });
    if (spare == _spareCells.end()) {
        return nullptr;
    }
    ListCell* cell = spare->Get();
    _spareCells.erase(spare);
    cell->GetNode().SetActive(true);
    return cell;
}

ListCell* RecyclingList::FindCell(int dataIndex) const {
    const auto isIt = [&](const Ref<ListCell>& cell) { return cell && cell->_dataIndex == dataIndex; };
    const auto found = std::ranges::find_if(_cells, isIt);
    return found == _cells.end() ? nullptr : found->Get();
}

RecyclingList& AddRecyclingList(engine::Node& parent, std::string_view name) {
    auto& list = parent.AddChild<RecyclingList>(std::string(name));
    list.Configure({.Along = Vertical});
    return list;
}

} // namespace engine::ui
