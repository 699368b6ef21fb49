#pragma once

#include "engine/render/SpriteRenderer.h"
#include "puzzle/render/arrows/BaseArrowHead.h"

namespace puzzle {

/// The head of a flat arrow: its mechanic's sprite, tinted.
class ArrowHeadSimple final : public BaseArrowHead {
public:
    explicit ArrowHeadSimple(SpriteRenderer& headSprite) : _headSprite(headSprite) {}

    void Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    void SetColor(Color color) override { _headSprite->SetTint(color); }

private:
    Ref<SpriteRenderer> _headSprite;
};

} // namespace puzzle
