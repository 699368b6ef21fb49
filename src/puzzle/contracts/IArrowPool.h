#pragma once

#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowType.h"

namespace puzzle {

class Arrow;
class BaseArrow;

/// The pools of arrow kinds and of arrow bodies.
class IArrowPool {
public:
    virtual ~IArrowPool() = default;

    virtual Arrow& GetArrowByType(ArrowType type) = 0;
    virtual BaseArrow& GetArrowByMechanic(ArrowMechanicType mechanicType) = 0;
    /// Resets the body and takes it back; null is ignored.
    virtual void ReturnArrow(Arrow* arrow) = 0;
    /// Resets the kind, which returns its bodies, and takes it back; null is ignored.
    virtual void ReturnArrow(BaseArrow* arrow) = 0;
};

} // namespace puzzle
