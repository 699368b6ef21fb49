#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Paint.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

class DrawList;

/// A text set in a box: what interface text and world text share. It is shaped when first measured
/// and becomes quads when first drawn, so a text that nobody looks at costs only its string.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& Content() const { return _content; }
    const TextStyle& Style() const { return _style; }
    /// False when nothing changed.
    bool SetContent(std::string content);
    bool SetStyle(const TextStyle& style);
    /// Along a side of length 0 the text is unbounded, and aligned to that line.
    void SetBox(Vec2 bottomLeft, Vec2 size);

    /// At full size, without wrapping.
    float NaturalWidth();
    /// In a box of that width and of any height.
    float HeightAt(float width);

    /// The size after shrinking to fit.
    float FittedSize();
    /// Of the lines as they are set.
    Vec2 Extent();
    int LineCount();
    /// Even at its smallest it leaves the box, or has to split a word.
    bool IsOverflowing();
    /// Where a caret stands on the first line, after that many letters.
    float CaretX(std::size_t letters);

    /// One for each visible glyph, in reading order.
    std::span<const GlyphQuad> Quads();
    /// Hands each fresh set of quads to whoever wants to move or colour them.
    Signal<std::span<GlyphQuad>> OnQuadsBuilt;
    void RebuildQuads();

    /// A colour tag takes the place of `tint`, but for its alpha.
    void Draw(DrawList& list, Color tint);

private:
    struct Cache;

    void Shape();
    void Fit();
    void BuildQuads();
    /// The left end of a line that is so many ems wide.
    float LineLeft(float width) const;

    std::string _content;
    TextStyle _style;
    Vec2 _bottomLeft{0, 0};
    Vec2 _size{0, 0};
    std::unique_ptr<Cache> _cache;
};

} // namespace engine
