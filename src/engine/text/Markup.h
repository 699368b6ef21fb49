#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a letter say.
struct LetterLook {
    /// Relative to the text's size.
    float Scale = 1;
    std::optional<Color> Tint;
};

/// A text as letters, without its tags.
struct MarkedText {
    std::u32string Letters;
    /// One for each letter.
    std::vector<LetterLook> Looks;
};

/// Reads UTF-8 with size and colour tags. Anything else in angle brackets is ordinary
/// text, and a bad byte becomes a question mark. `size` is what `<size=23>` is measured against.
MarkedText ParseMarkup(std::string_view text, float size, bool obeyTags);

/// The text as a player reads it.
std::string StripTags(std::string_view text);

} // namespace engine
