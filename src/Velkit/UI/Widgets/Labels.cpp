/*
 * Sends every kind of label through `Label`, which sets the style, then the ink, weight and
 * stroke, and the text last. The other functions only choose size, ink, stroke and wrapping for
 * it. Words on a coloured face are white, with a stroke picked by the colour of that face.
 */
#include "Velkit/UI/Widgets/Labels.h"

#include "Velkit/Theme/WidgetThemeConfigs.h"

namespace velkit::widgets {
namespace {

// Blue, green and purple name a stroke of their own for headlines; other colours fall back to the
// one their buttons use.
FontStroke RaisedStroke(UIColor color) {
    switch (color) {
    case UIColor::Blue:
        return FontStroke::DarkBlueStroke1;
    case UIColor::Green:
        return FontStroke::DarkGreenStroke2;
    case UIColor::Purple:
        return FontStroke::DarkPurpleStroke2;
    default:
        return BaseButtonConfigs::Of(color).FontStroke;
    }
}

} // namespace

AdaptiveText& Label(Node& parent, const TextData& text, const LabelStyle& style) {
    // The node is named after its text key. Text without a key, such as a number, gets the plain
    // name "Label".
    auto& label = parent.AddChild<AdaptiveText>(text.Key == Key::None ? "Label" : NameOf(text.Key));
    // The smallest scale of 0.4 lets a text of size 100 shrink to 40 at the least.
    label.SetStyle({.Size = style.Size, .Align = style.Align, .Wrap = style.Wrap, .MinScale = 0.4f});
    label.Adapt(style.Ink, style.Weight, style.Stroke);
    label.SetTextData(text);
    return label;
}

AdaptiveText& Title(Node& parent, const TextData& text, ThemeTextType ink) {
    return Label(parent, text, {.Size = textsize::Title, .Ink = ink});
}

AdaptiveText& Caption(Node& parent, const TextData& text, ThemeTextType ink) {
    return Label(parent, text, {.Size = textsize::Caption, .Ink = ink});
}

AdaptiveText& Paragraph(Node& parent, const TextData& text, ThemeTextType ink, float size) {
    // Wrapped text needs a width to break at, so a paragraph takes that of its parent.
    return Label(parent, text, {.Size = size, .Ink = ink, .Wrap = true}).FillWidth();
}

AdaptiveText& FaceLabel(Node& parent, const TextData& text, UIColor face, float size) {
    return Label(parent, text, {.Size = size, .Ink = ink::White, .Stroke = BaseButtonConfigs::Of(face).FontStroke});
}

AdaptiveText& OutlinedLabel(Node& parent, const TextData& text, float size) {
    return Label(parent, text, {.Size = size, .Ink = ink::White, .Stroke = FontStroke::BlackStroke});
}

AdaptiveText& Headline(Node& parent, const TextData& text, UIColor color, float size) {
    // This is the one label that uses `RaisedStroke`; `FaceLabel` takes the button's stroke for
    // every colour.
    return Label(parent, text, {.Size = size, .Ink = ink::White, .Stroke = RaisedStroke(color)});
}

} // namespace velkit::widgets
