#pragma once

#include "puzzle/arrows/props/ArrowPropsConfigSO.h"
#include "puzzle/contracts/ArrowState.h"

namespace puzzle {

/// A small object that a body carries along.
class IArrowProp {
public:
    virtual ~IArrowProp() = default;

    /// Null when the configuration has no entry for it; it is then never shown.
    virtual const ArrowPropConfig* Config() const = 0;
    /// The node that the body moves and turns.
    virtual Node* Parent() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void OnArrowStateChanged(ArrowState state, Color color) = 0;
    virtual void AnimateIn(bool snapToState) = 0;
    virtual void AnimateOut(bool snapToState) = 0;
};

} // namespace puzzle
