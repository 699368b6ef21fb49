/*
 * Makes two linked bodies act as one arrow with a head at each end. Hints and wands go to both, an
 * eraser runs from one head to the other, and the knob stays hidden from the start of a move until
 * both bodies have finished. SetKnobProp must come before Initialize, which reaches the knob
 * through GetProps.
 */
#include "puzzle/arrows/kinds/BidirectionalArrow.h"

#include "puzzle/arrows/props/KnobProp.h"
#include "puzzle/config/ArrowConfigs.h"

namespace puzzle {

void BidirectionalArrow::SetKnobProp(KnobProp& knobProp, const ArrowPropsConfigSO& propsConfig) {
    _knobProp = knobProp;
    _propsConfig = &propsConfig;
}

void BidirectionalArrow::InitArrow(int nextArrowId, IArrowPool& arrowPool) {
    LinkedArrow::InitArrow(nextArrowId, arrowPool);
    // A move cut short by a return to the pool may have left a count behind.
    _moveCounter = 0;
}

ArrowProps BidirectionalArrow::GetProps(int arrowId, int arrowIndex) {
    // The bodies share one knob, so only the first carries it.
    if (arrowIndex != 0) {
        return {};
    }
    _knobProp->Initialize(*_propsConfig);
    return {_knobProp};
}

int BidirectionalArrow::RandomBodyId() const {
    return _Arrows.at(Rng().Range(0, TotalArrows))->ArrowId();
}

void BidirectionalArrow::ShowHint(int arrowId) {
    FirstArrow().ShowHint();
    SecondArrow().ShowHint();
}

void BidirectionalArrow::ApplyWand(int arrowId) {
    SetHotArrowId(arrowId);
    FirstArrow().ApplyWand();
    SecondArrow().ApplyWand();
}

std::vector<ArrowErasingData> BidirectionalArrow::GetArrowErasingData() {
    ArrowErasingData stroke = FirstArrow().GetArrowEraseData(ArrowErasingPoint::Head);
    const ArrowErasingData rest = SecondArrow().GetArrowEraseData(ArrowErasingPoint::Tail);
    // With limits of 0.5 and 2, durations of 1.5 and 1 add up to 2.5 and are cut to 2.
    stroke.EraseDuration = Clamp(stroke.EraseDuration + rest.EraseDuration, _ArrowConfigs->EraseDurationMinLimit,
                                 _ArrowConfigs->EraseDurationMaxLimit);
    stroke.PathPoints.insert(stroke.PathPoints.end(), rest.PathPoints.begin(), rest.PathPoints.end());
    stroke.ArrowId = RandomBodyId();
    return {stroke};
}

void BidirectionalArrow::ApplyEraser(int arrowId, ErasedCallback onComplete) {
    const auto firstLength = static_cast<float>(FirstArrow().GetArrowLength());
    const auto secondLength = static_cast<float>(SecondArrow().GetArrowLength());
    // Splits the clamped duration by length, so that the eraser keeps one speed: lengths 3 and 5
    // over 2 seconds give 0.25 a cell, thus 0.75 and 1.25. The floor of 1 prevents a division by
    // zero.
    const float secondsPerCell =
        GetArrowErasingData().front().EraseDuration / std::max(firstLength + secondLength, 1.0f);

    const auto eraseSecond = [this, onComplete, seconds = secondsPerCell * secondLength] {
        SecondArrow().Erase(
            ArrowErasingPoint::Tail, [this, onComplete] { Invoke(onComplete, *this); },
            /*playSound=*/false, /*stopSound=*/true, seconds);
    };
    // The second erase is the first one's completion callback, so onComplete waits for both. The
    // sound starts with the first and stops with the second.
    FirstArrow().Erase(ArrowErasingPoint::Head, eraseSecond, /*playSound=*/true, /*stopSound=*/false,
                       secondsPerCell * firstLength);
}

void BidirectionalArrow::ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) {
    LinkedArrow::ArrowMoveBegin(arrowId, isWrongMove, penaltyStatus, isTunnelPath);
    _knobProp->SetActive(false);
}

void BidirectionalArrow::ArrowMovementCompleted(int arrowId, bool exitSuccess) {
    // The knob is restored before the base call, which may send the arrow back to its pool.
    if (++_moveCounter == TotalArrows) {
        _moveCounter = 0;
        _knobProp->SetActive(true);
    }
    LinkedArrow::ArrowMovementCompleted(arrowId, exitSuccess);
}

} // namespace puzzle
