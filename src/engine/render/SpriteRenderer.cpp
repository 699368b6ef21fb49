/*
 * Draws a sprite or a plain rectangle in its node's space, putting the blend back to normal
 * afterwards.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) {
    if (Alpha() <= 0) {
        return;
    }
    list.SetTransform(GetNode().WorldMatrix());
    list.SetBlend(_blend);
    // With a pivot of (0.5, 0.5), a size of (4, 2) spans (-2, -1) to (2, 1).
    const Rect bounds{-_pivot * _size, (1.0f - _pivot) * _size};
    if (!_sprite && _cornerRadius > 0) {
        list.DrawRoundedRect({.Bounds = bounds, .Radius = _cornerRadius, .Fill = Tint()});
    } else {
        list.DrawSprite(_sprite, bounds, Tint());
    }
    list.SetBlend(Blend::Normal);
}

size_t SpriteRenderer::BatchKey() const {
    return BatchKeyFor(_sprite ? Shading::Textured : Shading::Solid, _sprite);
}

} // namespace engine
