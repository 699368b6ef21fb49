#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <memory>
#include <set>

namespace engine {

/// The game's faces. Each is opened when a letter first needs it. A face whose file cannot be read is logged once
/// and counts as one with no letters, so its letters come from the others, or are left blank.
class Fonts {
public:
    static Fonts& Get();

    /// The face that sets this letter: the family's own, or else the first other that has it. Throws only when no
    /// face at all can be read.
    const FontFace& FaceFor(char32_t letter, FontFamily family, FontWeight weight);

    /// Whether any face has the letter.
    bool Covers(char32_t letter);
    bool CoversAll(std::string_view text);

    /// Where the face files are looked for, to try a machine that lacks some. Faces already open stay.
    void SetFolder(std::string folder) { _folder = std::move(folder); }

private:
    /// Null when its file cannot be read.
    const FontFace* Face(FontFamily family, FontWeight weight);

    std::string _folder = "/usr/share/fonts/";
    std::array<std::array<std::unique_ptr<FontFace>, 2>, 3> _faces;
    std::array<std::array<bool, 2>, 3> _isMissing{};
    std::set<std::string> _missingFiles;
};

} // namespace engine
