/*
 * Blends four corner colours, first along the bottom and top edges, then between them.
 */
#include "engine/render/Paint.h"

namespace engine {

Color CornerColors::At(Vec2 fraction) const {
    return Lerp(Lerp(BottomLeft, BottomRight, fraction.x), Lerp(TopLeft, TopRight, fraction.x), fraction.y);
}

} // namespace engine
