#pragma once

#include "puzzle/arrows/props/ArrowProp.h"

namespace puzzle {

/// The clasp that marks each body of a twin. It keeps its own colours.
class DashProp final : public ArrowProp {
public:
    ArrowPropType PropType() const override { return ArrowPropType::Dash; }
    void SetColor(Color color) override {}
};

} // namespace puzzle
