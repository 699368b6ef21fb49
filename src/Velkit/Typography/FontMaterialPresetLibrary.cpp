#include "Velkit/Typography/FontMaterialPresetLibrary.h"

namespace velkit {
namespace {

NAMED_ENUM(StrokeKind, Outline, Raised, Shadow, Engraved);

struct StrokePreset {
    StrokeKind Kind = StrokeKind::Outline;
    Color Tint;
    /// In ems.
    float Width = 0.095f;

    RECORD_FIELDS(Kind, Tint, Width);
};

TextEffect EffectOf(const StrokePreset& preset) {
    switch (preset.Kind) {
    case StrokeKind::Outline:
        return TextEffect::Outline(preset.Tint, preset.Width);
    case StrokeKind::Raised:
        return TextEffect::Raised(preset.Tint, preset.Width);
    case StrokeKind::Shadow:
        return TextEffect::Shadow(preset.Tint);
    case StrokeKind::Engraved:
        return TextEffect::Engraved(preset.Tint);
    }
    return {};
}

} // namespace

const FontMaterialPresetLibrary& FontMaterialPresetLibrary::Instance() {
    return AppLocal<FontMaterialPresetLibrary>();
}

FontMaterialPresetLibrary::FontMaterialPresetLibrary() {
    _fontStrokeMaterialEntries.Set(FontStroke::None, {});
    for (const auto& [stroke, preset] : LoadConfig<OrderedMap<FontStroke, StrokePreset>>("FontStrokes")) {
        _fontStrokeMaterialEntries.Set(stroke, EffectOf(preset));
    }
}

TextEffect FontMaterialPresetLibrary::GetMaterial(FontStroke stroke) const {
    const TextEffect* material = _fontStrokeMaterialEntries.Find(stroke);
    return material ? *material : TextEffect{};
}

FontStroke FontMaterialPresetLibrary::GetFontStroke(const TextEffect& materialToCheck) const {
    for (const auto& [stroke, material] : _fontStrokeMaterialEntries) {
        if (material == materialToCheck) {
            return stroke;
        }
    }
    return FontStroke::None;
}

bool FontMaterialPresetLibrary::Contains(const TextEffect& materialToCheck) const {
    return GetMaterial(GetFontStroke(materialToCheck)) == materialToCheck;
}

} // namespace velkit
