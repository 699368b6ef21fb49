/*
 * Resolves a style and a stroke to a font and its effect in two steps: the face picks a variant,
 * then the variant picks the effect. Strokes have to be loaded before that, as the record fields
 * hold only the name of their config.
 */
#include "Velkit/Typography/TypeFace.h"

namespace velkit {

void FontVariant::LoadStrokeMaterials() {
    // The qualifier reaches the free function; the bare name would find this member, which takes
    // no argument.
    SetStrokeMaterials(velkit::LoadStrokeMaterials(StrokeMaterialsAsset));
}

void FontVariant::SetStrokeMaterials(std::vector<StrokeMaterialData> strokeMaterials) {
    _strokeMaterials = std::move(strokeMaterials);
    // Emptied first, so that strokes of an earlier set do not linger.
    _materialsByStroke = {};
    for (const StrokeMaterialData& entry : _strokeMaterials) {
        _materialsByStroke.Set(entry.Stroke, entry.Material.Effect());
    }
}

TextEffect FontVariant::GetMaterial(FontStroke stroke) const {
    if (const TextEffect* material = _materialsByStroke.Find(stroke)) {
        return *material;
    }
    // Even FontStroke::None takes the first entry's look when it is not listed. A variant without
    // entries gives no effect.
    return _strokeMaterials.empty() ? TextEffect{} : _strokeMaterials.front().Material.Effect();
}

void TypeFace::LoadStrokeMaterials() {
    for (FontVariant& variant : FontVariants) {
        variant.LoadStrokeMaterials();
    }
}

bool TypeFace::Supports(Language language) const {
    return std::ranges::find(SupportedLanguages, language) != SupportedLanguages.end();
}

const FontVariant& TypeFace::GetFontVariant(FontType fontStyle) const {
    // A face needs at least one variant, or at(0) throws.
    const auto variant = std::ranges::find(FontVariants, fontStyle, &FontVariant::FontStyle);
    return variant == FontVariants.end() ? FontVariants.at(0) : *variant;
}

TextVisualData TypeFace::GetTextVisualData(FontType fontStyle, FontStroke fontStroke) const {
    return GetFontVariant(fontStyle).GetTextVisualData(fontStroke);
}

} // namespace velkit
