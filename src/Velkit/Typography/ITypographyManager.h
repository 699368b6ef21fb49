#pragma once

#include "Velkit/Localization/Language.h"
#include "Velkit/Typography/FontStroke.h"
#include "engine/text/TextStyle.h"

namespace velkit {

struct FontAsset {
    FontFamily Family = FontFamily::LatinAndJapanese;
    FontWeight Weight = FontWeight::ExtraBold;

    bool operator==(const FontAsset&) const = default;
    RECORD_FIELDS(Family, Weight);
};

/// What a label is set in: a font, and the outline and shadow around it.
struct TextVisualData {
    velkit::FontAsset FontAsset;
    TextEffect Material;
};

/// Picks the type face that suits the language.
class ITypographyManager {
public:
    virtual ~ITypographyManager() = default;

    virtual void LoadFont(Language lang) = 0;
    virtual TextVisualData GetTextVisual(FontType fontStyle, FontStroke fontStroke) const = 0;
};

} // namespace velkit
