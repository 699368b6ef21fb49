#pragma once

#include "engine/ui/FilledGraphic.h"

namespace engine::ui {

/// A radius that makes a pill or a disc of any panel.
inline constexpr float FullyRound = 1e6f;

/// A band just inside the edge.
struct Border {
    float Width = 0;
    Color Tint{0, 0, 0, 0};
};

struct Shadow {
    Color Tint{0, 0, 0, 0};
    float Blur = 0;
    Vec2 Offset{0, 0};
};

struct PanelOptions {
    Color Tint{1, 1, 1, 1};
    ui::Gradient Gradient;
    CornerRadii Radius;
    ui::Border Border;
    ui::Shadow Shadow;
    /// Softens the panel's own edge, for a glow or a shadow that is a node of its own.
    float Blur = 0;
    /// Above 0 the panel is hollow: a ring this thick.
    float Stroke = 0;
    FillFrom Fill = FillFrom::Left;
    float FillAmount = 1;
};

/// A rounded rectangle, sharp at any size. Its alpha fades the border and the shadow too. Partly
/// filled, it keeps its round ends.
class Panel : public Placeable<Panel, FilledGraphic> {
public:
    void Configure(const PanelOptions& options);
    void SetRadius(CornerRadii radius);
    void SetBorder(const Border& border);
    void SetShadow(const Shadow& shadow);
    const Border& GetBorder() const { return _border; }
    const Shadow& GetShadow() const { return _shadow; }

    void Draw(DrawList& list) override;

private:
    Rect ShapeOfFill(DrawList& list, const Rect& filled) const;

    CornerRadii _radius;
    Border _border;
    Shadow _shadow;
    float _blur = 0;
    float _stroke = 0;
};

Panel& AddPanel(engine::Node& parent, const PanelOptions& options = {});

} // namespace engine::ui
