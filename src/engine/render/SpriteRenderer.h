#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite on its node's x-y plane; turn the node 90 degrees about x to lay it on a board.
/// With no sprite it is a plain rectangle, which may have round corners.
class SpriteRenderer : public Renderer {
public:
    /// The size is in the node's units, whatever size the sprite was drawn at.
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = {1, 1}) : _sprite(sprite), _size(size) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { SetAndRedraw(_sprite, sprite); }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetAndRedraw(_size, size); }
    /// The point of the sprite that lies on the node, (0, 0) being its bottom left.
    void SetPivot(Vec2 pivot) { SetAndRedraw(_pivot, pivot); }
    void SetCornerRadius(float radius) { SetAndRedraw(_cornerRadius, radius); }
    void SetBlend(Blend blend) { SetAndRedraw(_blend, blend); }

    void Draw(DrawList& list) override;
    size_t BatchKey() const override;

private:
    Sprite _sprite;
    Vec2 _size;
    Vec2 _pivot{0.5f, 0.5f};
    float _cornerRadius = 0;
    Blend _blend = Blend::Normal;
};

} // namespace engine
