#pragma once

#include "engine/render/SpriteRenderer.h"
#include "puzzle/arrows/props/ArrowProp.h"

namespace puzzle {

/// The hub where the two bodies of a bidirectional arrow meet. It follows the body's colour.
class KnobProp final : public ArrowProp {
public:
    void SetSpriteRenderer(SpriteRenderer& spriteRenderer) { _spriteRenderer = spriteRenderer; }

    ArrowPropType PropType() const override { return ArrowPropType::Knob; }
    void SetColor(Color color) override { _spriteRenderer->SetTint(color); }
    void OnArrowStateChanged(ArrowState state, Color color) override { SetColor(color); }

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

} // namespace puzzle
