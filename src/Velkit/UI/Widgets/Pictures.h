#pragma once

#include "Velkit/Theme/ThemePalette.h"
#include "engine/ui/Image.h"

namespace velkit::widgets {

inline constexpr Color GoldenLight = Color::Hex(0xFFCB45, 0.6f);

/// Coloured art in a square of that side.
ui::Image& Picture(Node& parent, Sprite sprite, float size);
/// One of the white glyphs of assets/art/icons, in a colour of the theme.
ui::Image& Icon(Node& parent, Sprite glyph, float size, Role role = Role::Icon);

// Light behind a picture: add these first. They sit at their parent's centre and take no room.
ui::Image& Glow(Node& parent, float size, Color color = GoldenLight);
/// They turn slowly.
ui::Image& Rays(Node& parent, float size, Color color = GoldenLight);
/// A few twinkles scattered over a square of that side.
ui::Node& Sparkles(Node& parent, float size, Color color = Color::Hex(0xFFE48A));

/// A picture shown off, with a glow, rays and sparkles. Returns the picture; its parent is the whole.
ui::Image& Showcase(Node& parent, Sprite sprite, float size = 400, Color light = GoldenLight);
/// A turning ring, for a wait.
ui::Image& Spinner(Node& parent, float size = 160, Role role = Role::OnFace);

} // namespace velkit::widgets
