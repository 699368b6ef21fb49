/*
 * Keeps one table from stroke to look, filled in the constructor, and searches it in both
 * directions.
 */
#include "Velkit/Typography/FontMaterialPresetLibrary.h"

#include "Velkit/Typography/FontMaterial.h"

namespace velkit {

const FontMaterialPresetLibrary& FontMaterialPresetLibrary::Instance() {
    return AppLocal<FontMaterialPresetLibrary>();
}

FontMaterialPresetLibrary::FontMaterialPresetLibrary() {
    _fontStrokeMaterialEntries.Set(FontStroke::None, {});
    for (const StrokeMaterialData& entry : LoadStrokeMaterials("FontStrokes")) {
        _fontStrokeMaterialEntries.Set(entry.Stroke, entry.Material.Effect());
    }
}

TextEffect FontMaterialPresetLibrary::GetMaterial(FontStroke stroke) const {
    const TextEffect* material = _fontStrokeMaterialEntries.Find(stroke);
    return material ? *material : TextEffect{};
}

// Walks the table entry by entry. If two strokes share a look, the one met first is returned, so
// the way back need not give the stroke you began with.
FontStroke FontMaterialPresetLibrary::GetFontStroke(const TextEffect& materialToCheck) const {
    for (const auto& [stroke, material] : _fontStrokeMaterialEntries) {
        if (material == materialToCheck) {
            return stroke;
        }
    }
    return FontStroke::None;
}

// None is the answer both for its own look and for an unknown one, so the look is fetched again
// and compared: an unknown look comes back as None's and differs.
bool FontMaterialPresetLibrary::Contains(const TextEffect& materialToCheck) const {
    return GetMaterial(GetFontStroke(materialToCheck)) == materialToCheck;
}

} // namespace velkit
