/*
 * Loads the faces and their strokes once, then keeps a pointer to the face that serves the current
 * language.
 */
#include "Velkit/Typography/TypographyManager.h"

namespace velkit {

TypographyManager::TypographyManager() {
    LoadConfig("TypeFaces", _typeFace);
    for (TypeFace& face : _typeFace) {
        face.LoadStrokeMaterials();
    }
}

void TypographyManager::LoadFont(Language lang) {
    // A face that already supports the language stays, even if an earlier one in the list does
    // too.
    if (IsLanguageSupported(lang)) {
        return;
    }
    const auto face = std::ranges::find_if(_typeFace, [lang](const TypeFace& each) { return each.Supports(lang); });
    // The pointer leads into _typeFace, so that vector must not grow or shrink afterwards. Null
    // sends GetTextVisual back to the first face.
    _activeTypeFace = face == _typeFace.end() ? nullptr : &*face;
}

TextVisualData TypographyManager::GetTextVisual(FontType fontStyle, FontStroke fontStroke) const {
    const TypeFace& face = _activeTypeFace ? *_activeTypeFace : _typeFace.at(0);
    return face.GetTextVisualData(fontStyle, fontStroke);
}

bool TypographyManager::IsLanguageSupported(Language lang) const {
    return _activeTypeFace && _activeTypeFace->Supports(lang);
}

} // namespace velkit
