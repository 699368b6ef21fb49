#pragma once

#include "puzzle/arrows/kinds/LinkedArrow.h"

namespace puzzle {

class ArrowPropsConfigSO;
class KnobProp;

/// An arrow with a head at each end: two bodies that share their tail cell. Boosters treat it as one.
class BidirectionalArrow final : public LinkedArrow {
public:
    void SetKnobProp(KnobProp& knobProp, const ArrowPropsConfigSO& propsConfig);

    ArrowMechanicType MechanicType() const override { return ArrowMechanicType::Bidirectional; }
    std::vector<int> GetArrowIdsForBooster(BoosterType boosterType) override { return {RandomBodyId()}; }
    void ShowHint(int arrowId) override;
    void ApplyWand(int arrowId) override;
    /// One stroke, from the first body's head to the second's.
    std::vector<ArrowErasingData> GetArrowErasingData() override;
    void ApplyEraser(int arrowId, ErasedCallback onComplete) override;
    void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) override;
    void ArrowMovementCompleted(int arrowId, bool exitSuccess) override;

private:
    void InitArrow(int nextArrowId, IArrowPool& arrowPool) override;
    ArrowProps GetProps(int arrowId, int arrowIndex) override;
    Arrow& FirstArrow() const { return *_Arrows.at(0); }
    Arrow& SecondArrow() const { return *_Arrows.at(1); }
    int RandomBodyId() const;

    const ArrowPropsConfigSO* _propsConfig = nullptr;
    Ref<KnobProp> _knobProp;
    /// The bodies that have finished since the knob was hidden.
    int _moveCounter = 0;
};

} // namespace puzzle
