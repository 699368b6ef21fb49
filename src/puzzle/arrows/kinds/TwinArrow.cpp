/*
 * Gathers boosters that reach two bodies one at a time: each wand adds its body to the set that
 * may move, and erasures are counted until both are done.
 */
#include "puzzle/arrows/kinds/TwinArrow.h"

#include "puzzle/arrows/props/DashProp.h"

namespace puzzle {

void TwinArrow::AddDashProp(DashProp& prop) {
    _props.emplace_back(prop);
}

void TwinArrow::Reset(IArrowPool& arrowPool) {
    _onEraseComplete = nullptr;
    _erasedArrows = 0;
    LinkedArrow::Reset(arrowPool);
}

ArrowProps TwinArrow::GetProps(int arrowId, int arrowIndex) {
    DashProp& dash = *_props.at(arrowIndex);
    dash.AnimateOut(true);
    return {dash};
}

void TwinArrow::ApplyWand(int arrowId) {
    SetHotArrowId(arrowId);
    Arrow& body = Body(arrowId);
    body.ApplyWand();
    _MoveOnlyArrows.insert(body.ArrowId());
}

void TwinArrow::ApplyEraser(int arrowId, ErasedCallback onComplete) {
    // The first callback stands for the pair; the one passed with the second body is dropped.
    if (!_onEraseComplete) {
        _onEraseComplete = std::move(onComplete);
    }
    Body(arrowId).Erase(ArrowErasingPoint::Tail, [this] { OnBodyErased(); });
}

void TwinArrow::OnBodyErased() {
    if (++_erasedArrows == TotalArrows) {
        _erasedArrows = 0;
        InvokeOnce(_onEraseComplete, *this);
    }
}

} // namespace puzzle
