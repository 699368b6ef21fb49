#include "Velkit/Gameplay/HudVeil.h"

namespace velkit {

HudVeil& HudVeil::Create(Node& parent, ui::Edge edge, float solid, float fade) {
    // It reaches well past the screen, to cover a wide window and the top HUD's resting offset.
    constexpr float Overhang = 800;
    constexpr float Density = 0.92f;
    const Color dense = colors::White.WithAlpha(Density);
    const Color clear = colors::White.WithAlpha(0);
    const bool isTop = edge == ui::Edge::Top;

    auto& veil = parent.AddChild<HudVeil>("Veil");
    veil.Dock(edge, solid + fade + Overhang, -Overhang);
    veil._solid = ui::AddPanel(veil, {.Gradient = {dense, dense}}).Dock(edge, solid + Overhang);
    veil._fade = ui::AddPanel(veil, {.Gradient = {isTop ? dense : clear, isTop ? clear : dense}})
                     .Dock(isTop ? ui::Edge::Bottom : ui::Edge::Top, fade);
    return veil;
}

void HudVeil::SetColor(Color color) {
    _solid->SetTint(color);
    _fade->SetTint(color);
}

} // namespace velkit
