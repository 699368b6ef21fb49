#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowMechanicType.h"

namespace puzzle {

/// The look of an arrow's head. Unturned, it points down the board.
class BaseArrowHead : public Component {
public:
    virtual void Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {}
    virtual void ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {}
};

} // namespace puzzle
