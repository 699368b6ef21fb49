/*
 * Runs an arrow of a single body by handing each step to that body.
 */
#include "puzzle/arrows/kinds/BasicArrow.h"

#include "puzzle/contracts/IArrowPool.h"

namespace puzzle {

void BasicArrow::InitArrow(int nextArrowId, IArrowPool& arrowPool) {
    _Arrows = {GetBasicArrow(nextArrowId, 0, _ArrowLevelData, arrowPool, _ArrowLevelData.ArrowType)};
}

void BasicArrow::MoveArrow() {
    if (_Arrows.empty()) {
        return;
    }
    OnlyBody().MoveArrow();
    // The step above may end the exit and send the arrow back to its pool. Reset clears
    // isValidMove, so the trail update does not then look for a body that is gone.
    if (isValidMove) {
        UpdateTrailPosition();
    }
}

void BasicArrow::ApplyEraser(int arrowId, ErasedCallback onComplete) {
    OnlyBody().Erase(ArrowErasingPoint::Tail, [this, onComplete] { Invoke(onComplete, *this); });
}

void BasicArrow::SwitchArrowType(IArrowPool& arrowPool, ArrowType arrowType) {
    // Read before the body goes back, since its replacement must keep this id.
    const int arrowId = OnlyBody().ArrowId();
    arrowPool.ReturnArrow(&OnlyBody());
    _Arrows = {GetBasicArrow(arrowId, 0, _ArrowLevelData, arrowPool, arrowType)};
}

void BasicArrow::EraseWithParticleEffect(Action onComplete) {
    OnlyBody().EraseWithSparkParticle(std::move(onComplete));
}

} // namespace puzzle
