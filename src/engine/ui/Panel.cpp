/*
 * Draws a rounded rectangle from back to front as a shadow, a body and a border, each of them one
 * call on the draw list. The options and setters only store values and ask for a redraw. Partial
 * fills narrow the rectangle first, so shadow and border follow the filled part.
 */
#include "engine/ui/Panel.h"

#include "engine/render/DrawList.h"

namespace engine::ui {

void Panel::Configure(const PanelOptions& options) {
    ConfigurePaint(options);
    _radius = options.Radius;
    _border = options.Border;
    _shadow = options.Shadow;
    _blur = options.Blur;
    _stroke = options.Stroke;
    RequestRedraw();
}

void Panel::SetRadius(CornerRadii radius) {
    _radius = radius;
    RequestRedraw();
}

void Panel::SetBorder(const Border& border) {
    _border = border;
    RequestRedraw();
}

void Panel::SetShadow(const Shadow& shadow) {
    _shadow = shadow;
    RequestRedraw();
}

void Panel::Draw(DrawList& list) {
    if (IsInvisible() || FillAmount() <= 0 || Width() <= 0 || Height() <= 0) {
        return;
    }
    Rect bounds = FilledPart(LocalRect());
    if (FillAmount() < 1) {
        bounds = ShapeOfFill(list, bounds);
    }
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * Alpha()); };
    if (_shadow.Tint.a > 0) {
        // The shadow shares the body's stroke, so a hollow panel casts a hollow shadow.
        const Rect cast{bounds.Min + _shadow.Offset, bounds.Max + _shadow.Offset};
        list.DrawRoundedRect({cast, _radius, faded(_shadow.Tint), _stroke, _shadow.Blur});
    }
    list.DrawRoundedRect({bounds, _radius, Colors(), _stroke, _blur});
    if (_border.Width > 0) {
        // The border's width is passed as the stroke, which leaves the middle open.
        list.DrawRoundedRect({bounds, _radius, faded(_border.Tint), _border.Width});
    }
}

Rect Panel::ShapeOfFill(DrawList& list, const Rect& filled) const {
    // A sliver would have smaller corners than its track and stick out of them. So it is drawn
    // just long enough to have the full corners, and cut off.
    const Rect whole = LocalRect();
    // The largest corner decides. Capped by both sides of the panel, even FullyRound gives a
    // length that fits.
    const float radius = std::max({_radius.BottomLeft, _radius.TopLeft, _radius.TopRight, _radius.BottomRight});
    const Vec2 shortest(std::min({2 * radius, Width(), Height()}));
    if (filled.Width() >= shortest.x && filled.Height() >= shortest.y) {
        return filled;
    }
    list.ClipTo(filled);
    // On a 200 by 40 track with radius 20, a fill of 0.1 from the left is 20 wide. The shortest
    // shape is 40, so the right edge moves out from 20 to 40 and the clip cuts it back to 20.
    // Filled from the right, the left edge moves from 180 to 160 instead.
    return {glm::min(filled.Min, whole.Max - shortest), glm::max(filled.Max, whole.Min + shortest)};
}

Panel& AddPanel(engine::Node& parent, const PanelOptions& options) {
    auto& panel = parent.AddChild<Panel>("Panel");
    panel.Configure(options);
    return panel;
}

} // namespace engine::ui
