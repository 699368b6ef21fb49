#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Text.h"

namespace velkit {

/// Bends the line of text it is added to along a curve, which is stretched over the text's width.
class CurvedText : public Component {
public:
    explicit CurvedText(Curve curve = Curve::Linear(0, 0, 1, 10), float curveMultiplier = 1);

    /// A curve that rises by one unit in the middle; the multiplier is then the arch's height.
    static Curve Arch();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Text& Label() const;
    void Bend(std::span<GlyphQuad> quads);

    Curve _curve;
    float _curveMultiplier;
};

} // namespace velkit
