#pragma once

namespace velkit {

/// The owner of a scroll view, as its `ScrollRectFocusButton` sees it.
class IScrollRect {
public:
    virtual ~IScrollRect() = default;

    virtual int TotalCells() const = 0;
    /// Counted from 1; cell 1 lies at the largest scroll offset.
    virtual int IndexToFocus() const = 0;
    /// Brings the focus cell into view.
    virtual void OnScrollComplete() = 0;
};

} // namespace velkit
