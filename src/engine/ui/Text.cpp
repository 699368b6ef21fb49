/*
 * Connects a text block, which holds the content and style, to a node's rectangle. Changes to
 * either go through SetContent and SetStyle, which ask for a new layout only if the block answers
 * true. Drawing and measuring go through Boxed, which first gives the block the present rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/text/Markup.h"

namespace engine::ui {

void Text::SetContent(std::string content) {
    if (_block.SetContent(std::move(content))) {
        InvalidateLayout();
    }
}

std::string Text::PlainText() const {
    // With tags switched off, anything that looks like one is ordinary text and stays.
    return Style().Tags ? StripTags(Content()) : Content();
}

void Text::SetStyle(const TextStyle& style) {
    if (_block.SetStyle(style)) {
        InvalidateLayout();
    }
}

void Text::SetFontSize(float size) {
    TextStyle style = Style();
    style.Size = size;
    SetStyle(style);
}

void Text::SetFont(FontFamily family, FontWeight weight) {
    TextStyle style = Style();
    style.Family = family;
    style.Weight = weight;
    SetStyle(style);
}

void Text::SetAlign(TextAlign align) {
    TextStyle style = Style();
    style.Align = align;
    SetStyle(style);
}

void Text::SetEffect(const TextEffect& effect) {
    TextStyle style = Style();
    style.Effect = effect;
    SetStyle(style);
}

float Text::CaretX(int letters) {
    // A negative count would turn into a huge one in the unsigned cast, so it counts as 0.
    return Boxed().CaretX(static_cast<std::size_t>(std::max(letters, 0)));
}

void Text::Draw(DrawList& list) {
    // Spares a long list the shaping of its unseen rows. The margin is for outlines, curves and overflow.
    const Vec2 margin(3 * Style().Size);
    // A text with no area yet cannot be judged by its rectangle, so it is not skipped. Otherwise,
    // at size 40, the rectangle is tested with 120 units added on each side.
    const bool isBounded = Width() > 0 && Height() > 0;
    const bool isOutOfView = isBounded && !list.IsVisible({LocalRect().Min - margin, LocalRect().Max + margin});
    if (!IsInvisible() && !isOutOfView) {
        Boxed().Draw(list, Tint());
    }
}

TextBlock& Text::Boxed() {
    // The corner depends on the pivot: a centred 200 by 50 node starts at (-100, -25).
    _block.SetBox(LocalRect().Min, RectSize());
    return _block;
}

Text& AddText(engine::Node& parent, std::string content, const TextStyle& style, Color color) {
    Text& text = parent.AddChild<Text>("Text");
    text.SetContent(std::move(content));
    text.SetStyle(style);
    text.SetTint(color);
    return text;
}

} // namespace engine::ui
