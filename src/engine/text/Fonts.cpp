#include "engine/text/Fonts.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct FontFile {
    const char* Path;
    /// Brings a lighter design up to the colour of M PLUS beside it.
    float Thickening;
};

constexpr const char* FontFolder = "/usr/share/fonts/";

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

const FontFace& Fonts::Face(FontFamily family, FontWeight weight) {
    const auto row = static_cast<std::size_t>(family);
    const auto column = static_cast<std::size_t>(weight);
    auto& face = _faces.at(row).at(column);
    if (!face) {
        const FontFile& file = Files[row][column];
        face = std::make_unique<FontFace>(std::string(FontFolder) + file.Path, file.Thickening);
    }
    return *face;
}

const FontFace& Fonts::FaceFor(char32_t letter, FontFamily family, FontWeight weight) {
    const FontFamily first = IsCyrillic(letter) ? FontFamily::Cyrillic : family;
    for (const FontFamily candidate : {first, FontFamily::LatinAndJapanese, FontFamily::Korean}) {
        if (const FontFace& face = Face(candidate, weight); face.Has(letter)) {
            return face;
        }
    }
    return Face(family, weight);
}

bool Fonts::Covers(char32_t letter) {
    return FaceFor(letter, FontFamily::LatinAndJapanese, FontWeight::ExtraBold).Has(letter);
}

} // namespace engine
