#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Shows a text in its tint. Without a size it takes the text's; given one, or in a row or column that is too
/// narrow, it wraps and then shrinks.
class Text : public Placeable<Text, Graphic> {
public:
    const std::string& Content() const { return _block.Content(); }
    void SetContent(std::string content);
    /// The content as a player reads it, without tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetFont(FontFamily family, FontWeight weight);
    void SetAlign(TextAlign align);
    void SetEffect(const TextEffect& effect);

    // These answer for the present rectangle; `UpdateLayout` brings that up to date.

    /// Even at its smallest it does not fit. It is still drawn whole.
    bool IsOverflowing() { return Boxed().IsOverflowing(); }
    /// The size after shrinking to fit.
    float FittedSize() { return Boxed().FittedSize(); }
    int LineCount() { return Boxed().LineCount(); }
    /// Of the lines as they are set.
    Vec2 TextExtent() { return Boxed().Extent(); }
    /// Where a caret stands on the first line after that many letters, in the node's own space.
    float CaretX(int letters);

    /// One for each visible glyph, in the node's own space.
    std::span<const GlyphQuad> Quads() { return Boxed().Quads(); }
    /// Hands over the unedited quads whenever they are made anew, to be moved or coloured in place.
    Signal<std::span<GlyphQuad>>& OnQuadsBuilt() { return _block.OnQuadsBuilt; }
    /// Has them made anew, for an edit that has changed.
    void RebuildQuads() { _block.RebuildQuads(); }

    float PreferredWidth() override { return _block.NaturalWidth(); }
    float PreferredHeight() override { return _block.HeightAt(Width()); }
    void Draw(DrawList& list) override;

private:
    TextBlock& Boxed();

    TextBlock _block;
};

Text& AddText(engine::Node& parent, std::string content = {}, const TextStyle& style = {}, Color color = colors::White);

} // namespace engine::ui
