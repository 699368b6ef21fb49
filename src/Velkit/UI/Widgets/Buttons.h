#pragma once

#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit::widgets {

/// Lettering, corners and lip follow a button's height, so any size may be given.
namespace buttonsize {
/// A popup's main action.
inline const Vec2 Large{936, 228};
/// Two of them fit side by side in a popup.
inline const Vec2 Half{496, 208};
inline const Vec2 Medium{720, 192};
/// For a card or a list row.
inline const Vec2 Small{360, 144};
} // namespace buttonsize

struct ButtonOptions {
    Vec2 Size = buttonsize::Large;
    /// Shown before the label: a glyph of "icons/", or coloured art.
    Sprite Icon;
};

/// A slab with nothing on its `Face()` yet.
BaseButton& BlankButton(Node& parent, std::string_view name, SlabLook look, Vec2 size);
BaseButton& Button(Node& parent, std::string_view name, const TextData& text, SlabLook look = UIColor::Green,
                   const ButtonOptions& options = {});
/// The label (which may be empty), a coin and a cost: `button.Price->SetText("300")`.
BaseButton& PriceButton(Node& parent, std::string_view name, const TextData& text, UIColor color = UIColor::Green,
                        Vec2 size = buttonsize::Large);
/// Amber, with the mark of a rewarded video.
BaseButton& VideoButton(Node& parent, std::string_view name, const TextData& text = Key::Common_Free,
                        Vec2 size = buttonsize::Large);

/// A square with a glyph or a picture, such as pause or a booster.
BaseButton& IconButton(Node& parent, std::string_view name, Sprite icon, SlabLook look = Surface::Card,
                       float size = 176);
BaseButton& RoundButton(Node& parent, std::string_view name, Sprite icon, SlabLook look, float size = 152);
BaseButton& CloseButton(Node& parent, std::string_view name = "Close");
BaseButton& InfoButton(Node& parent, std::string_view name = "Info");

/// Bare words that can be tapped, for a lesser action.
ui::Button& LinkButton(Node& parent, std::string_view name, const TextData& text);
/// Makes its whole parent tappable. A prompt, such as "Tap to continue", breathes near the bottom of an overlay.
ui::Button& TapArea(Node& parent, std::string_view name, const TextData& prompt = {});

} // namespace velkit::widgets
