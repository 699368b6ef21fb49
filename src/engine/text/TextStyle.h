#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// The family that is tried first. A letter it lacks comes from the others, so any family can show
/// any of the game's languages.
NAMED_ENUM(FontFamily, LatinAndJapanese, Korean, Cyrillic);
NAMED_ENUM(FontWeight, Medium, ExtraBold);

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// An outline and a shadow. Lengths are in ems, so a preset suits every size; outline and blur
/// together reach at most 0.18.
struct TextEffect {
    Color OutlineColor{0, 0, 0, 0};
    float OutlineWidth = 0;
    Color ShadowColor{0, 0, 0, 0};
    Vec2 ShadowOffset{0, 0};
    float ShadowBlur = 0;

    /// For white text on a coloured face.
    static TextEffect Outline(Color color, float width = 0.085f);
    /// An outline that is deeper below, like the lip of a slab. For titles and big numbers.
    static TextEffect Raised(Color color, float width = 0.1f);
    /// A soft shadow, for text on a picture.
    static TextEffect Shadow(Color color = {0, 0, 0, 0.35f});
    /// A sharp shadow above, as if the letters were pressed in.
    static TextEffect Engraved(Color color = {0, 0, 0, 0.3f});

    bool operator==(const TextEffect&) const = default;
};

/// How a text is set in its box.
struct TextStyle {
    float Size = 68;
    FontWeight Weight = FontWeight::ExtraBold;
    FontFamily Family = FontFamily::LatinAndJapanese;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    /// Without it, only a line feed starts a new line.
    bool Wrap = true;
    /// The share of `Size` down to which the text shrinks to fit; 1 never shrinks.
    float MinScale = 0.5f;
    /// From baseline to baseline, in ems.
    float LineHeight = 1.2f;
    /// Whether `<size=80%>`, `<size=23>` and `<color=#RRGGBB>` are obeyed. Off for what players type.
    bool Tags = true;
    TextEffect Effect{};

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
