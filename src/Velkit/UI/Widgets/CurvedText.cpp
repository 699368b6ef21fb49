/*
 * Bends a line of text by moving its glyph quads after the text has laid them out. `OnEnable`
 * subscribes to the text's event and forces a rebuild, and each rebuild runs `Bend`. `OnDisable`
 * unsubscribes before its own rebuild, so the line comes back straight.
 */
#include "Velkit/UI/Widgets/CurvedText.h"

namespace velkit {

CurvedText::CurvedText(Curve curve, float curveMultiplier)
    : _curve(std::move(curve)), _curveMultiplier(curveMultiplier) {}

Curve CurvedText::Arch(float width) {
    // With slopes of 4 / width at the ends, a cubic through two zero keys peaks at 1: for a width
    // of 400, 400 * (0.01 + 0.01) / 8 = 1.
    const float slope = 4 / width;
    return {{{0, 0, slope, slope}, {width, 0, -slope, -slope}}};
}

void CurvedText::OnEnable() {
    // The text hands over straight quads whenever it is set anew, so nothing needs keeping between frames.
    Label().OnQuadsBuilt().Subscribe(*this, [this](std::span<GlyphQuad> quads) { Bend(quads); });
    Label().RebuildQuads();
}

void CurvedText::OnDisable() {
    Label().OnQuadsBuilt().Unsubscribe(*this);
    Label().RebuildQuads();
}

ui::Text& CurvedText::Label() const {
    // The component must sit on a text node, as a reference cast throws `std::bad_cast` on any
    // other.
    return dynamic_cast<ui::Text&>(GetNode());
}

void CurvedText::FitCurve(float width) {
    // Only the ends move: the keys between keep their times, and every key its slopes.
    CurveKey& first = _curve.Keys.front();
    if (!Approximately(first.Time, 0)) {
        first.Time = 0;
    }
    CurveKey& last = _curve.Keys.back();
    if (!Approximately(last.Time, width)) {
        last.Time = width;
    }
}

void CurvedText::Bend(std::span<GlyphQuad> quads) {
    const Rect box = Label().LocalRect();
    // `FitCurve` takes the first and last key, so a curve without keys has to leave here.
    if (_curve.Keys.empty() || box.Width() <= 0) {
        return;
    }
    FitCurve(box.Width());
    const auto heightAt = [&](float time) { return _curve.Evaluate(time) * _curveMultiplier; };
    for (GlyphQuad& quad : quads) {
        const float midX = (quad.Corners[0].x + quad.Corners[2].x) / 2;
        const float along = midX - box.Min.x;
        const float lift = heightAt(along);
        // The two samples lie one unit apart, so their difference is the slope itself and its
        // arctangent the glyph's angle.
        const float angle = std::atan(heightAt(along + 0.5f) - heightAt(along - 0.5f));
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        for (Vec2& corner : quad.Corners) {
            // Each corner turns about the point (midX, 0) and is then raised by `lift`, so a glyph
            // tilts as a whole and keeps its shape.
            const float x = corner.x - midX;
            corner = {midX + x * cosine - corner.y * sine, lift + corner.y * cosine + x * sine};
        }
    }
}

} // namespace velkit
