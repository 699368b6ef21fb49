#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/scroll/ScrollArea.h"

#include <span>
#include <typeinfo>
#include <vector>

namespace engine::ui {

class RecyclingList;

/// The base of a component that is one row of a RecyclingList. It sits on a ui::Node.
class ListCell : public Component {
public:
    int DataIndex() const { return _dataIndex; }
    /// Called by `RecyclingList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int _dataIndex = -1;
};

/// Tells a RecyclingList what it shows. Index 0 is the top row.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int GetNumberOfCells() = 0;
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a cell with `list.TakeCell<T>(...)` and shows the row's data in it.
    virtual ListCell& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

struct ListJump {
    /// The line of the view that the cell goes to: 0 its top, 1 its bottom.
    float ViewOffset = 0;
    /// The line of the cell that goes there.
    float CellOffset = 0;
    engine::Ease Ease = engine::Ease::Linear;
    /// 0 jumps, and completes, at once.
    float Seconds = 0;
    /// Also called when a later jump or a drag cuts this one short, but not once the list is hidden.
    Action OnComplete;
};

/// A vertical list of any length that keeps cells only for the rows in view.
class RecyclingList : public Placeable<RecyclingList, ScrollArea> {
public:
    /// Reloads too. The source must be an Object.
    void SetSource(Ref<ListSource> source);
    /// Asks the source for everything again, and stays where it is.
    void ReloadData();
    /// The same, and scrolls to a share of the way: 0 the top, 1 the bottom.
    void ReloadData(float positionFactor);

    /// A spare cell of class T, or a new one from `make`, which is a `Template<T>` or the like.
    template <class T, class Make> T& TakeCell(const Make& make) {
        if (ListCell* spare = TakeSpare(typeid(T))) {
            return static_cast<T&>(*spare);
        }
        return make(Content());
    }

    /// The cells that exist now, from the top.
    std::span<const Ref<ListCell>> ActiveCells() const { return _cells; }
    /// Null when the row is out of view.
    template <class T = ListCell> T* CellAt(int dataIndex) const { return dynamic_cast<T*>(FindCell(dataIndex)); }
    void RefreshActiveCellViews();

    int CellCount() const { return static_cast<int>(_rowEnds.size()); }
    /// The row at a distance from the content's top, or the nearest one; -1 in an empty list.
    int IndexAtPosition(float position) const;
    /// The distance from the content's top to the row's.
    float PositionOf(int dataIndex) const;
    /// An index out of range counts as the nearest row.
    void JumpTo(int dataIndex, ListJump jump = {});
    bool IsJumping() const { return _jump.has_value(); }

    /// Room around the rows. It may be negative, to keep the outermost rows out of reach.
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);
    /// Keeps cells for this many units above and below the view.
    void SetLookAhead(float before, float after = 0);

    void OnDragBegin(const PointerEvent& event) override;

protected:
    void Coast(float seconds) override;
    void OnViewChanged() override;
    void OnHidden() override;

private:
    struct RunningJump {
        ListJump Plan;
        int DataIndex;
        float From;
        float Elapsed = 0;
    };

    ListCell* TakeSpare(const std::type_info& type);
    ListCell* FindCell(int dataIndex) const;
    void MeasureRows();
    void ResizeContent();
    void ShowRowsInView();
    void AddCell(int dataIndex, int place);
    void PlaceCell(ListCell& cell) const;
    void RecycleOutside(int first, int last);
    float RowHeight(int dataIndex) const;
    float JumpTarget(int dataIndex, const ListJump& jump);
    Action EndJump();

    Ref<ListSource> _source;
    /// Where each row ends, measured from the top of the first.
    std::vector<float> _rowEnds;
    std::vector<Ref<ListCell>> _cells;
    std::vector<Ref<ListCell>> _spareCells;
    std::optional<RunningJump> _jump;
    Insets _padding;
    float _lookAheadBefore = 0;
    float _lookAheadAfter = 0;
    bool _isFilling = false;
};

RecyclingList& AddRecyclingList(engine::Node& parent, std::string_view name);

} // namespace engine::ui
