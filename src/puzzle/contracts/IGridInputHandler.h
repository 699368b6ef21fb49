#pragma once

#include <vector>

namespace puzzle {

/// The arrows controller as the board's tap selection sees it.
class IGridInputHandler {
public:
    virtual ~IGridInputHandler() = default;

    /// Taps an arrow and says whether the tap was taken. With `overrideSmartExit` the arrow leaves
    /// if it can and never bumps.
    virtual bool TryExitingArrow(int arrowId, bool overrideSmartExit) = 0;
    /// The ids of every body of the arrow that owns `arrowId`; empty for an unknown id.
    virtual std::vector<int> GetArrowIds(int arrowId) = 0;
};

} // namespace puzzle
