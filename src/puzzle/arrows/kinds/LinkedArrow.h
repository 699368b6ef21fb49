#pragma once

#include "puzzle/arrows/kinds/BaseArrow.h"

#include <set>

namespace puzzle {

/// An arrow of several bodies. It reports a move once, when the last body has finished, under the id that began it.
class LinkedArrow : public BaseArrow {
public:
    static constexpr int TotalArrows = 2;

    void Reset(IArrowPool& arrowPool) override;
    void MoveArrow() override;
    bool TryExitingArrow(int arrowId) override;
    bool ExitArrow(int arrowId) override;
    /// Throws: only arrows that accept a behaviour are ever switched.
    void SwitchArrowType(IArrowPool& arrowPool, ArrowType arrowType) override;
    void ArrowBackToInitialPosition() override;
    void ArrowMovementCompleted(int arrowId, bool exitSuccess) override;

protected:
    /// Throws unless the record has exactly one related arrow.
    void InitArrow(int nextArrowId, IArrowPool& arrowPool) override;
    /// Keeps the id unless one is held already; a negative id lets go of it.
    void SetHotArrowId(int arrowId);

    /// When not empty, only these bodies move.
    std::set<int> _MoveOnlyArrows;

private:
    int _arrowsBackToPosition = 0;
    int _arrowsMovementCompleted = 0;
    /// The id under which the controller knows the current move, or -1.
    int _hotArrowId = -1;
};

} // namespace puzzle
