/*
 * Keeps a graphic's colours and switch; SetRgb and SetAlpha both go through SetTint, each keeping
 * the other's share of the tint.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Graphic::SetTint(Color tint) {
    Change(_tint, tint);
}

void Graphic::SetRgb(Color color) {
    SetTint(color.WithAlpha(_tint.a));
}

void Graphic::SetAlpha(float alpha) {
    SetTint(_tint.WithAlpha(alpha));
}

void Graphic::SetGradient(const Gradient& gradient) {
    Change(_gradient, gradient);
}

void Graphic::SetShown(bool shown) {
    Change(_isShown, shown);
}

CornerColors Graphic::Colors() const {
    // A gradient channel of 0.5 on a tint of 0.5 gives 0.25.
    const Color from = _gradient.From * _tint;
    const Color to = _gradient.To * _tint;
    return _gradient.Along == Vertical ? CornerColors::Vertical(from, to) : CornerColors::Horizontal(from, to);
}

} // namespace engine::ui
