#pragma once

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Sprite;
enum class Shading : uint8_t;

/// Stores a value that the picture depends on, asking for a redraw when it differs. True when it did.
template <class T> bool SetAndRedraw(T& field, const std::type_identity_t<T>& value) {
    if (field == value) {
        return false;
    }
    field = value;
    Engine::RequestRedraw();
    return true;
}

/// A component that draws. Each camera draws the renderers on its layers by sorting order, and within one order
/// from far to near. Under a canvas, a renderer is drawn at its node's place among the UI instead.
class Renderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { SetAndRedraw(_sortingOrder, order); }

    /// This renderer's own colour, multiplied with whatever it draws.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { SetAndRedraw(_tint, tint); }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { SetTint(_tint.WithAlpha(alpha)); }

    /// Sets the list's transform for itself. Runs only in frames that are drawn, so it must not affect the game.
    virtual void Draw(DrawList& list) = 0;
    /// True for a renderer that calls `Draw` on those below its node itself.
    virtual bool DrawsDescendants() const { return false; }

    /// The point whose depth sorts it.
    virtual Vec3 SortingPosition() const;
    /// Of renderers that sort alike, those with the same key are drawn together, so that they share a draw call.
    virtual size_t BatchKey() const { return 0; }

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

    /// Plain things sort first, then lines, sprites and lit meshes: an arrow's head covers the end of its body.
    static size_t BatchKeyFor(Shading kind, Sprite picture);
    static float LargestScale(const Mat4& transform);

private:
    friend class Stage;

    // What the stage reads of each renderer as it fills a queue comes first, beside the node it points to.
    int _sortingOrder = 0;
    /// `DrawsDescendants`, as it was when the stage was given this renderer.
    bool _isGroup = false;
    size_t _stageSlot = 0;
    Color _tint;
};

} // namespace engine
