#pragma once

#include "puzzle/arrows/kinds/BasicArrow.h"

namespace puzzle {

/// The plain arrow. It alone keeps the mark of a bump, takes the combo's colours, and can be zapped or burnt.
class SimpleArrow final : public BasicArrow {
public:
    ArrowMechanicType MechanicType() const override { return ArrowMechanicType::Simple; }

    bool CanApplyBehaviour(ArrowBehaviour type) const override { return true; }
    bool CanConvertToAshes() const override;

    bool CanApplyComboTexture() const override;
    bool CanRevertWrongMoveColor() const override;
    bool WrongMoveBlinkOnce() const override;
    bool CanApplyHitColor() const override { return true; }
    bool CanRevertHitToNormalColor() const override { return false; }
};

} // namespace puzzle
