#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <memory>

namespace engine {

/// The game's faces. Each is opened when a letter first needs it.
class Fonts {
public:
    static Fonts& Get();

    /// The face that sets this letter: the family's own, or else the first other that has it.
    const FontFace& FaceFor(char32_t letter, FontFamily family, FontWeight weight);

    /// Whether any face has the letter.
    bool Covers(char32_t letter);

private:
    const FontFace& Face(FontFamily family, FontWeight weight);

    std::array<std::array<std::unique_ptr<FontFace>, 2>, 3> _faces;
};

} // namespace engine
