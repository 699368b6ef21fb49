/*
 * Keeps a label's wording, font and colour in step with the current language and theme. The label
 * stores a key, arguments, font style, stroke and text type, and ApplyLanguage and ApplyTheme work
 * the visible result out of them again. Adapt sets these up and adds a Subscriber, which registers
 * the label for changes while its node is enabled.
 */
#include "Velkit/UI/Widgets/AdaptiveText.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/Typography/FontMaterialPresetLibrary.h"
#include "Velkit/Typography/ITypographyManager.h"

namespace velkit {
namespace {

/// Keeps its label subscribed while it is shown.
class Subscriber : public Component {
protected:
    void OnEnable() override {
        Systems().LocalizationSystem().StateSubscription().Subscribe(Label());
        Systems().ThemeSystem().StateSubscription().Subscribe(Label());
        // Changes made while the label was disabled did not reach it, so it catches up with both
        // language and theme here.
        Label().ApplyLanguage();
        Label().ApplyTheme(Systems().ThemeSystem().CurrentTheme());
    }

    void OnDisable() override {
        Systems().LocalizationSystem().StateSubscription().UnSubscribe(Label());
        Systems().ThemeSystem().StateSubscription().UnSubscribe(Label());
    }

private:
    // The cast holds because Adapt alone adds this component, and adds it to the label's own node.
    AdaptiveText& Label() const { return static_cast<AdaptiveText&>(GetNode()); }
};

} // namespace

void AdaptiveText::Adapt(ThemeTextType textType, FontType fontStyle, FontStroke fontStroke) {
    // Stored before ApplyFont, which reads it. The Subscriber comes last, so that its first
    // refresh finds the font and text type in place.
    _fontStyle = fontStyle;
    ApplyFont(fontStroke);
    SetTextType(textType);
    Add<Subscriber>();
}

void AdaptiveText::SetKey(LocalizedTextKeys key) {
    _textKey = key;
    ApplyLanguage();
}

void AdaptiveText::SetArgs(FormatArgs args) {
    _args = std::move(args);
    ApplyLanguage();
}

void AdaptiveText::SetText(LocalizedTextKeys key, FormatArgs args) {
    // Stored directly instead of through SetKey, which would format the new key with the old
    // arguments first.
    _textKey = key;
    SetArgs(std::move(args));
}

void AdaptiveText::SetText(std::string literal) {
    // With the key left in place, the next language change would write the keyed text over the
    // literal.
    _textKey = LocalizedTextKeys::None;
    _args.clear();
    SetContent(std::move(literal));
}

void AdaptiveText::SetTextData(const TextData& data) {
    _textKey = data.Key;
    _args = data.Args;
    if (_textKey == LocalizedTextKeys::None) {
        SetContent(data.Text);
    } else {
        ApplyLanguage();
    }
}

void AdaptiveText::SetTextType(ThemeTextType textType) {
    _textType = textType;
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
}

void AdaptiveText::ApplyFont(FontStroke stroke) {
    _fontStroke = stroke;
    const TextVisualData visual = Systems().TypographyManager().GetTextVisual(_fontStyle, stroke);
    // Starts from the present style, so only family, weight and effect change.
    TextStyle style = Style();
    style.Family = visual.FontAsset.Family;
    style.Weight = visual.FontAsset.Weight;
    style.Effect = visual.Material;
    SetStyle(style);
}

void AdaptiveText::SetFontStroke() {
    const FontStroke stroke = FontMaterialPresetLibrary::Instance().GetFontStroke(Style().Effect);
    // An effect that maps to no stroke leaves the stored one as it was.
    if (stroke != FontStroke::None) {
        _fontStroke = stroke;
    }
}

void AdaptiveText::ApplyLanguage() {
    // Reads the stroke back from the effect first, so a preset put on the text from outside
    // survives the ApplyFont below.
    SetFontStroke();
    ApplyFont(_fontStroke);
    std::string text = Systems().LocalizationSystem().GetText(_textKey, Content(), _args);
    if (_textKey == LocalizedTextKeys::None && !_args.empty()) {
        text = FormatWith(text, _args);
    }
    // An empty result keeps the words already shown instead of blanking the label.
    if (!text.empty()) {
        SetContent(std::move(text));
    }
}

void AdaptiveText::ApplyTheme(ThemeType theme) {
    if (_textType != ThemeTextType::None) {
        // The alpha is left to whatever fades the label.
        SetRgb(Systems().ThemeSystem().GetThemeProperty(theme).MainProperties.TextsData.At(_textType).TextColor);
    }
}

} // namespace velkit
