#pragma once

#include "Velkit/Typography/FontStroke.h"
#include "engine/text/TextStyle.h"

namespace velkit {

/// The look of each `FontStroke`, and the way back from a look to its stroke.
class FontMaterialPresetLibrary {
public:
    static const FontMaterialPresetLibrary& Instance();

    FontMaterialPresetLibrary();

    /// No effect for a stroke that has no preset.
    TextEffect GetMaterial(FontStroke stroke) const;
    /// `None` for a look that is no preset.
    FontStroke GetFontStroke(const TextEffect& materialToCheck) const;
    bool Contains(const TextEffect& materialToCheck) const;

private:
    OrderedMap<FontStroke, TextEffect> _fontStrokeMaterialEntries;
};

} // namespace velkit
