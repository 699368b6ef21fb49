/*
 * Chooses a face for each letter out of a fixed table of font files, and opens a file when a
 * search first reaches it. FaceFor does the choosing through Face, which keeps what it opened, and
 * the coverage checks ask FaceFor in turn. Opened faces stay where they are, so other classes can
 * hold pointers to them.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

struct FontFile {
    const char* Path;
    /// Brings a lighter design up to the colour of M PLUS beside it.
    float Thickening;
};

// One file fills four places in the table, and there the two weights differ in thickening alone.
constexpr const char* NanumBold = "truetype/nanum/NanumSquareRoundB.ttf";

/// By family, then weight. Cyrillic has room for more thickening than the dense Korean syllables.
constexpr FontFile Files[3][2] = {
    {{"opentype/mplus/Mplus2-Medium.otf", 0}, {"opentype/mplus/Mplus2-ExtraBold.otf", 0}},
    {{NanumBold, 0}, {NanumBold, 0.018f}},
    {{NanumBold, 0.003f}, {NanumBold, 0.028f}},
};

bool IsCyrillic(char32_t letter) {
    return letter >= 0x400 && letter <= 0x52F;
}

} // namespace

Fonts& Fonts::Get() {
    return AppLocal<Fonts>();
}

const FontFace* Fonts::Face(FontFamily family, FontWeight weight) {
    const auto row = static_cast<std::size_t>(family);
    const auto column = static_cast<std::size_t>(weight);
    auto& face = _faces.at(row).at(column);
    bool& isMissing = _isMissing.at(row).at(column);
    if (!face && !isMissing) {
        const FontFile& file = Files[row][column];
        try {
            face = std::make_unique<FontFace>(_folder + file.Path, file.Thickening);
        } catch (const AssetError& error) {
            // Keeps later letters from trying the file again. The log goes by path, since several
            // places share a file.
            isMissing = true;
            if (_missingFiles.insert(file.Path).second) {
                Log::Error("{}. Its letters are set in the other faces, where they have them.", error.what());
            }
        }
    }
    return face.get();
}

const FontFace& Fonts::FaceFor(char32_t letter, FontFamily family, FontWeight weight) {
    const FontFamily first = IsCyrillic(letter) ? FontFamily::Cyrillic : family;
    for (const FontFamily candidate : {first, FontFamily::LatinAndJapanese, FontFamily::Korean}) {
        if (const FontFace* face = Face(candidate, weight); face && face->Has(letter)) {
            return *face;
        }
    }
    // No face has the letter, so the first readable one stands in; callers get a face that may
    // lack the glyph.
    for (const FontFamily candidate : {family, FontFamily::LatinAndJapanese, FontFamily::Korean}) {
        if (const FontFace* face = Face(candidate, weight)) {
            return *face;
        }
    }
    throw AssetError("None of the game's fonts can be read from " + _folder);
}

bool Fonts::Covers(char32_t letter) {
    return FaceFor(letter, FontFamily::LatinAndJapanese, FontWeight::ExtraBold).Has(letter);
}

bool Fonts::CoversAll(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [this](char32_t letter) { return Covers(letter); });
}

} // namespace engine
