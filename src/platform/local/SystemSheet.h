#pragma once

#include "engine/ui/Ui.h"
#include "platform/Service.h"

namespace platform {

/// What the local services show the player. It lies over the whole game and, like a phone's own dialogs, follows
/// neither its theme nor its language: it speaks the device's.
namespace sheet {

inline constexpr Color Ink = Color::Hex(0x1F2430);
inline constexpr Color QuietInk = Color::Hex(0x596070);
inline constexpr Color Accent = Color::Hex(0x2563EB);
inline constexpr Color Faint = Color::Hex(0xEBEEF4);

/// The text in the device's language, from assets/config/SheetTexts.json; itself where that has none. The functions
/// below say what they are given through it.
std::string Say(const std::string& english);

ui::Canvas& Canvas();
/// Covers the game and takes every touch, until it is destroyed.
ui::Node& Cover(std::string_view name);
/// A white column that rises from the bottom of a cover.
ui::Node& Rise(ui::Node& cover, const std::string& heading);

ui::Text& Paragraph(Node& parent, std::string text);
/// A line with a name on the left and a value on the right.
void Entry(Node& parent, std::string name, std::string value);
ui::Button& Button(Node& parent, std::string_view name, std::string text, Color face = Accent,
                   Color ink = colors::White);

} // namespace sheet

} // namespace platform
