/*
 * Keeps two bodies in step, so that the handler gets one completion for both. Each body reports
 * for itself; counters hold the reports back until both have come, and the completed move is then
 * passed on under the hot id, the one picked first.
 */
#include "puzzle/arrows/kinds/LinkedArrow.h"

namespace puzzle {

void LinkedArrow::InitArrow(int nextArrowId, IArrowPool& arrowPool) {
    const auto& related = _ArrowLevelData.Mechanic.RelatedArrows;
    // Checked before any body leaves the pool. The related arrow may have none of its own, so
    // longer chains are refused.
    if (related.size() != TotalArrows - 1 || !related[0].Mechanic.RelatedArrows.empty()) {
        throw ArgumentError(fmt::format("{} arrow {} needs exactly one related arrow.", MechanicType(), nextArrowId));
    }
    _hotArrowId = -1;
    _Arrows.emplace_back(GetBasicArrow(nextArrowId, 0, _ArrowLevelData, arrowPool, _ArrowLevelData.ArrowType));
    _Arrows.emplace_back(GetBasicArrow(nextArrowId + 1, 1, related[0], arrowPool, related[0].ArrowType));
}

void LinkedArrow::Reset(IArrowPool& arrowPool) {
    _hotArrowId = -1;
    _MoveOnlyArrows.clear();
    _arrowsBackToPosition = 0;
    _arrowsMovementCompleted = 0;
    BaseArrow::Reset(arrowPool);
}

void LinkedArrow::MoveArrow() {
    // By index, since the last body to finish its exit returns them all to the pool.
    for (std::size_t i = 0; i < _Arrows.size(); ++i) {
        Arrow& body = *_Arrows[i];
        // An empty set holds no body back.
        if (_MoveOnlyArrows.empty() || _MoveOnlyArrows.contains(body.ArrowId())) {
            body.MoveArrow();
        }
    }
}

bool LinkedArrow::TryExitingArrow(int arrowId) {
    const bool hasLeft = BaseArrow::TryExitingArrow(arrowId);
    if (hasLeft) {
        SetHotArrowId(arrowId);
    }
    return hasLeft;
}

bool LinkedArrow::ExitArrow(int arrowId) {
    const bool hasLeft = BaseArrow::ExitArrow(arrowId);
    // Recorded for a bump too. If the arrow was already moving under an earlier id, that one
    // stays.
    SetHotArrowId(arrowId);
    return hasLeft;
}

void LinkedArrow::SwitchArrowType(IArrowPool& arrowPool, ArrowType arrowType) {
    throw InvalidOperationError("A linked arrow cannot change its body type.");
}

void LinkedArrow::ArrowBackToInitialPosition() {
    if (++_arrowsBackToPosition < GetArrowCount()) {
        return;
    }
    _arrowsBackToPosition = 0;
    SetHotArrowId(-1);
    BaseArrow::ArrowBackToInitialPosition();
}

void LinkedArrow::ArrowMovementCompleted(int arrowId, bool exitSuccess) {
    _MoveOnlyArrows.erase(arrowId);
    if (++_arrowsMovementCompleted < GetArrowCount()) {
        return;
    }
    // The counter and the hot id are both cleared before the handler hears of it, so a move
    // started in response begins afresh.
    _arrowsMovementCompleted = 0;
    BaseArrow::ArrowMovementCompleted(std::exchange(_hotArrowId, -1), exitSuccess);
}

void LinkedArrow::SetHotArrowId(int arrowId) {
    // The first id holds until a negative one clears it: after 7, a call with 8 changes nothing,
    // and -1 makes room for the next.
    if (arrowId < 0 || _hotArrowId < 0) {
        _hotArrowId = std::max(arrowId, -1);
    }
}

} // namespace puzzle
