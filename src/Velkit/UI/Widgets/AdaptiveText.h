#pragma once

#include "Velkit/Localization/ILocalizationState.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Theme/IThemeState.h"
#include "Velkit/Theme/ThemeTextType.h"
#include "Velkit/Typography/FontStroke.h"
#include "engine/ui/Text.h"

namespace velkit {

/// A label that follows the language and the theme while it is shown. Labels.h makes them.
class AdaptiveText : public ui::Placeable<AdaptiveText, ui::Text>, public IThemeState, public ILocalizationState {
public:
    /// Called once, by whoever made the node.
    void Adapt(ThemeTextType textType, FontType fontStyle, FontStroke fontStroke);

    LocalizedTextKeys TextKey() const { return _textKey; }
    void SetKey(LocalizedTextKeys key);
    const FormatArgs& Args() const { return _args; }
    void SetArgs(FormatArgs args);
    void SetText(LocalizedTextKeys key, FormatArgs args = {});
    /// A literal, such as a number; it drops the key and the arguments.
    void SetText(std::string literal);
    void SetTextData(const TextData& data);

    /// With `None` the tint is left to the caller.
    void SetTextType(ThemeTextType textType);
    void ApplyFont(FontStroke stroke);
    /// Takes the stroke from the effect that the text now has, when that is a preset.
    void SetFontStroke();

    void ApplyLanguage() override;
    void ApplyTheme(ThemeType theme) override;

private:
    LocalizedTextKeys _textKey = LocalizedTextKeys::None;
    ThemeTextType _textType = ThemeTextType::None;
    FontType _fontStyle = FontType::ExtraBold;
    FontStroke _fontStroke = FontStroke::None;
    FormatArgs _args;
};

} // namespace velkit
