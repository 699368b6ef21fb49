#pragma once

#include "puzzle/arrows/kinds/LinkedArrow.h"

namespace puzzle {

class DashProp;

/// Two arrows that leave only together. Boosters reach each body by itself.
class TwinArrow final : public LinkedArrow {
public:
    /// The template adds one for each body.
    void AddDashProp(DashProp& prop);

    ArrowMechanicType MechanicType() const override { return ArrowMechanicType::Twin; }
    void Reset(IArrowPool& arrowPool) override;
    void ApplyWand(int arrowId) override;
    void ApplyEraser(int arrowId, ErasedCallback onComplete) override;

private:
    ArrowProps GetProps(int arrowId, int arrowIndex) override;
    void OnBodyErased();

    std::vector<Ref<DashProp>> _props;
    ErasedCallback _onEraseComplete;
    int _erasedArrows = 0;
};

} // namespace puzzle
