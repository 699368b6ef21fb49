#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Panel.h"

namespace velkit {

/// A band along the top or the bottom of the screen that keeps the HUD readable over a zoomed board.
/// It is solid at the edge, fades towards the board, and lets touches through.
class HudVeil : public ui::Placeable<HudVeil> {
public:
    static HudVeil& Create(Node& parent, ui::Edge edge, float solid, float fade);

    void SetColor(Color color);

private:
    Ref<ui::Panel> _solid;
    Ref<ui::Panel> _fade;
};

} // namespace velkit
