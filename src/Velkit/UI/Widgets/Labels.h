#pragma once

#include "Velkit/UI/UIColor.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/Style.h"

// A text is a key, `{key, {arguments}}` or a literal. Given too little room a label shrinks; it is never cut.
namespace velkit::widgets {

struct LabelStyle {
    float Size = textsize::Body;
    ThemeTextType Ink = ink::Plain;
    FontStroke Stroke = FontStroke::None;
    FontType Weight = FontType::ExtraBold;
    TextAlign Align = TextAlign::Center;
    bool Wrap = false;
};

/// One line, unless the style wraps.
AdaptiveText& Label(Node& parent, const TextData& text, const LabelStyle& style = {});
AdaptiveText& Title(Node& parent, const TextData& text, ThemeTextType ink = ink::Plain);
AdaptiveText& Caption(Node& parent, const TextData& text, ThemeTextType ink = ink::Quiet);
/// Wraps to the width of its parent.
AdaptiveText& Paragraph(Node& parent, const TextData& text, ThemeTextType ink = ink::Quiet, float size = 64);
/// White with an outline, for a face of that colour.
AdaptiveText& FaceLabel(Node& parent, const TextData& text, UIColor face, float size = textsize::Button);
/// White with a dark outline, for amounts and words that lie over pictures.
AdaptiveText& OutlinedLabel(Node& parent, const TextData& text, float size = textsize::Body);
/// Large raised letters, for a headline over an overlay or a picture.
AdaptiveText& Headline(Node& parent, const TextData& text, UIColor color = UIColor::Blue, float size = 144);

} // namespace velkit::widgets
