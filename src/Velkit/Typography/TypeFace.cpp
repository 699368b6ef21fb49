#include "Velkit/Typography/TypeFace.h"

#include "Velkit/Typography/FontMaterialPresetLibrary.h"

namespace velkit {

TextEffect FontVariant::GetMaterial(FontStroke stroke) const {
    return FontMaterialPresetLibrary::Instance().GetMaterial(stroke);
}

bool TypeFace::Supports(Language language) const {
    return std::ranges::find(SupportedLanguages, language) != SupportedLanguages.end();
}

const FontVariant& TypeFace::GetFontVariant(FontType fontStyle) const {
    const auto variant = std::ranges::find(FontVariants, fontStyle, &FontVariant::FontStyle);
    return variant == FontVariants.end() ? FontVariants.at(0) : *variant;
}

TextVisualData TypeFace::GetTextVisualData(FontType fontStyle, FontStroke fontStroke) const {
    return GetFontVariant(fontStyle).GetTextVisualData(fontStroke);
}

} // namespace velkit
