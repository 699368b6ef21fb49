#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Text.h"

namespace velkit {

/// Bends the line of text it is added to along a curve, measured from the text's left edge. The curve's first key is
/// moved to that edge and its last to the right one; the keys between stay where they are.
class CurvedText : public Component {
public:
    explicit CurvedText(Curve curve = Curve::Linear(0, 0, 1, 10), float curveMultiplier = 1);

    /// A curve over `width` that rises by one unit in the middle; the multiplier is then the arch's height.
    static Curve Arch(float width);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Text& Label() const;
    void FitCurve(float width);
    void Bend(std::span<GlyphQuad> quads);

    Curve _curve;
    float _curveMultiplier;
};

} // namespace velkit
