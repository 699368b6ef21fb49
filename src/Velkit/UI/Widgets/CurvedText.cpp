#include "Velkit/UI/Widgets/CurvedText.h"

namespace velkit {

CurvedText::CurvedText(Curve curve, float curveMultiplier)
    : _curve(std::move(curve)), _curveMultiplier(curveMultiplier) {}

Curve CurvedText::Arch(float width) {
    const float slope = 4 / std::max(width, 1.0f);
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
    return dynamic_cast<ui::Text&>(GetNode());
}

void CurvedText::FitCurve(float width) {
    if (_curve.Keys.size() >= 2) {
        _curve.Keys.front().Time = 0;
        _curve.Keys.back().Time = width;
    }
}

void CurvedText::Bend(std::span<GlyphQuad> quads) {
    const Rect box = Label().LocalRect();
    FitCurve(box.Width());
    for (GlyphQuad& quad : quads) {
        const float midX = (quad.Corners[0].x + quad.Corners[2].x) / 2;
        const float along = midX - box.Min.x;
        const float lift = HeightAt(along);
        const float angle = std::atan(HeightAt(along + 0.5f) - HeightAt(along - 0.5f));
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        for (Vec2& corner : quad.Corners) {
            const float x = corner.x - midX;
            corner = {midX + x * cosine - corner.y * sine, lift + corner.y * cosine + x * sine};
        }
    }
}

} // namespace velkit
