#pragma once

#include "Velkit/Typography/ITypographyManager.h"

namespace velkit {

/// One weight of a type face.
struct FontVariant {
    FontType FontStyle = FontType::Regular;
    FontAsset MainFontAsset;

    /// Strokes are measured in ems, so every variant shares the preset library's.
    TextEffect GetMaterial(FontStroke stroke) const;
    TextVisualData GetTextVisualData(FontStroke stroke) const { return {MainFontAsset, GetMaterial(stroke)}; }

    RECORD_FIELDS(FontStyle, MainFontAsset);
};

struct TypeFace {
    /// The first stands in for a style that the face lacks.
    std::vector<FontVariant> FontVariants;
    std::vector<Language> SupportedLanguages;

    bool Supports(Language language) const;
    const FontVariant& GetFontVariant(FontType fontStyle) const;
    TextVisualData GetTextVisualData(FontType fontStyle, FontStroke fontStroke) const;

    RECORD_FIELDS(FontVariants, SupportedLanguages);
};

} // namespace velkit
