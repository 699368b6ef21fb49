#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Panel.h"

namespace velkit {

namespace widgets {

/// Light that seeps in from the edges of the screen. It rests unseen: fade it in.
inline ui::Panel& EdgeGlow(ui::Node& root, Color color) {
    return ui::AddPanel(root, {.Tint = color.WithAlpha(0), .Radius = 480, .Blur = 110, .Stroke = 300}).Stretch(-260);
}

} // namespace widgets

} // namespace velkit
