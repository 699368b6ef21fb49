#pragma once

#include "Velkit/Typography/TypeFace.h"

namespace velkit {

/// Holds the faces of assets/config/TypeFaces.json. Until a language is loaded the first one serves.
class TypographyManager : public Object, public ITypographyManager {
public:
    TypographyManager();

    void LoadFont(Language lang) override;
    TextVisualData GetTextVisual(FontType fontStyle, FontStroke fontStroke) const override;
    bool IsLanguageSupported(Language lang) const;

private:
    std::vector<TypeFace> _typeFace;
    const TypeFace* _activeTypeFace = nullptr;
};

} // namespace velkit
