#pragma once

#include "Velkit/Typography/FontMaterial.h"
#include "Velkit/Typography/ITypographyManager.h"

namespace velkit {

/// One weight of a type face, with the strokes made for its letters.
class FontVariant {
public:
    FontType FontStyle = FontType::Regular;
    FontAsset MainFontAsset;
    /// The config that lists this variant's strokes.
    std::string StrokeMaterialsAsset = "FontStrokes";

    /// Reads the strokes from `StrokeMaterialsAsset`.
    void LoadStrokeMaterials();
    /// The first stands in for a stroke that is not listed; of two entries for one stroke, the later counts.
    void SetStrokeMaterials(std::vector<StrokeMaterialData> strokeMaterials);

    TextEffect GetMaterial(FontStroke stroke) const;
    TextVisualData GetTextVisualData(FontStroke stroke) const { return {MainFontAsset, GetMaterial(stroke)}; }

    RECORD_FIELDS(FontStyle, MainFontAsset, StrokeMaterialsAsset);

private:
    std::vector<StrokeMaterialData> _strokeMaterials;
    OrderedMap<FontStroke, TextEffect> _materialsByStroke;
};

struct TypeFace {
    /// The first stands in for a style that the face lacks.
    std::vector<FontVariant> FontVariants;
    std::vector<Language> SupportedLanguages;

    void LoadStrokeMaterials();
    bool Supports(Language language) const;
    const FontVariant& GetFontVariant(FontType fontStyle) const;
    TextVisualData GetTextVisualData(FontType fontStyle, FontStroke fontStroke) const;

    RECORD_FIELDS(FontVariants, SupportedLanguages);
};

} // namespace velkit
