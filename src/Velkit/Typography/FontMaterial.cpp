/*
 * Turns a configured stroke into the text effect that draws it, and reads lists of such strokes
 * from a named config.
 */
#include "Velkit/Typography/FontMaterial.h"

namespace velkit {

TextEffect FontMaterial::Effect() const {
    // Width matters to Outline and Raised alone; the other kinds ignore it.
    switch (Kind) {
    case StrokeKind::None:
        return {};
    case StrokeKind::Outline:
        return TextEffect::Outline(Tint, Width);
    case StrokeKind::Raised:
        return TextEffect::Raised(Tint, Width);
    case StrokeKind::Shadow:
        return TextEffect::Shadow(Tint);
    case StrokeKind::Engraved:
        return TextEffect::Engraved(Tint);
    }
    // Reached only by a value outside the enumerators, since each listed kind returns above.
    return {};
}

std::vector<StrokeMaterialData> LoadStrokeMaterials(const std::string& name) {
    return LoadConfig<std::vector<StrokeMaterialData>>(name);
}

} // namespace velkit
