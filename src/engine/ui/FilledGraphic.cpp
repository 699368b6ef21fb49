/*
 * Stores how much of a graphic shows and from which side, and works out that part for straight
 * fills.
 */
#include "engine/ui/FilledGraphic.h"

namespace engine::ui {

void FilledGraphic::SetFillAmount(float amount) {
    Change(_fillAmount, Clamp01(amount));
}

void FilledGraphic::SetFillOrigin(FillFrom origin) {
    Change(_fillOrigin, origin);
}

Rect FilledGraphic::FilledPart(const Rect& whole) const {
    // At 0.25 of a width of 200, 150 is missing, and a fill from the left keeps the first 50.
    const Vec2 missing = whole.Size() * (1 - _fillAmount);
    Rect part = whole;
    switch (_fillOrigin) {
    case FillFrom::Right:
        part.Min.x += missing.x;
        break;
    case FillFrom::Bottom:
        part.Max.y -= missing.y;
        break;
    case FillFrom::Top:
        part.Min.y += missing.y;
        break;
    default:
        part.Max.x -= missing.x;
        break;
    }
    return part;
}

} // namespace engine::ui
