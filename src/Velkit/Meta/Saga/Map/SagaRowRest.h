#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// Brings a column of rows that the player has dragged, flicked or wheeled back to rest on a row, on the line on
/// which the map itself sets its rows down, so that no row stops half under the header or the footer. A jump of
/// the map's own is left alone.
class SagaRowRest : public Component {
public:
    explicit SagaRowRest(ui::RecyclingList& list) : _list(list) {}

    /// The map's line: the share of the view from its top, and the line of the row set on it (0 its top).
    /// The first call starts the watch.
    void SetLine(float viewOffset, float cellOffset);

private:
    Routine Settle();
    /// The row that lies on the line at the offset nearest to the list's, within its ends; none if the list is
    /// there already.
    std::optional<int> RestingRow() const;

    ui::RecyclingList& _list;
    float _viewOffset = 0;
    float _cellOffset = 0;
    RoutineHandle _settling;
    bool _isWatching = false;
};

} // namespace velkit
