#pragma once

#include "engine/ui/Ui.h"
#include "platform/Appearance.h"
#include "platform/Service.h"

namespace platform {

/// What the local services show the player. It lies over the whole game and, like a phone's own dialogs, speaks the
/// device's language rather than the game's, and is light or dark as the `Appearance` is.
namespace sheet {

/// The colours of a sheet.
struct Look {
    Color Surface;
    /// Names and values.
    Color Ink;
    /// The heading and paragraphs.
    Color QuietInk;
    /// The face of the button that goes on; its text is white.
    Color Accent;
    /// The face of the other buttons, under `Ink`, and the rule under the heading.
    Color Faint;
    /// The handle on top.
    Color Grip;
};

inline constexpr Look LightLook{.Surface = colors::White,
                                .Ink = Color::Hex(0x232A4D),
                                .QuietInk = Color::Hex(0x5B638A),
                                .Accent = Color::Hex(0x2563EB),
                                .Faint = Color::Hex(0xE6EAFB),
                                .Grip = Color::Hex(0xCBD1EA)};
inline constexpr Look DarkLook{.Surface = Color::Hex(0x323A69),
                               .Ink = Color::Hex(0xF1F3FC),
                               .QuietInk = Color::Hex(0xAEB6DE),
                               .Accent = Color::Hex(0x2563EB),
                               .Faint = Color::Hex(0x3D4578),
                               .Grip = Color::Hex(0x5B638A)};

/// That of the current `Appearance`.
const Look& CurrentLook();

/// The text in the device's language, from assets/config/SheetTexts.json; itself where that has none. The functions
/// below say what they are given through it.
std::string Say(const std::string& english);

ui::Canvas& Canvas();
/// Covers the game and takes every touch, until it is destroyed.
ui::Node& Cover(std::string_view name);
/// A column in the look's surface that rises from the bottom of a cover.
ui::Node& Rise(ui::Node& cover, const std::string& heading);

ui::Text& Paragraph(Node& parent, std::string text);
/// A line with a name on the left and a value on the right.
void Entry(Node& parent, std::string name, std::string value);
/// In the look's accent: the choice that goes on.
ui::Button& Button(Node& parent, std::string_view name, std::string text);
/// In the look's faint face: the choice that holds back.
ui::Button& QuietButton(Node& parent, std::string_view name, std::string text);
/// On a face of the caller's own, which stays whatever the look.
ui::Button& Button(Node& parent, std::string_view name, std::string text, Color face, Color ink);

} // namespace sheet

} // namespace platform
