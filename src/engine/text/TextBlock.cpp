/*
 * Lays a styled text into a box and draws it as quads from the glyph atlas. The work goes in
 * stages kept in Cache: Shape makes the paragraph, Fit picks size and lines, and BuildQuads places
 * the glyphs, with each stage calling for the one before. New content or style drops the whole
 * cache, a new box just what follows shaping. Draw tints a copy of the quads and sends it out
 * layer by layer.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// Capitals are centred in their line, so a label sits in the middle of its button.
constexpr float CapHeight = 0.73f;
// Each step halves the range, so between half and full size eight steps leave about 0.2% of the
// full size.
constexpr int ShrinkSteps = 8;

/// The lines of a paragraph at one size.
struct Fitting {
    // In units of the box, while the lines are in ems. When nothing fits, this is the smallest
    // size allowed.
    float Size = 0;
    Paragraph::Lines Lines;
    bool Fits = true;
};

/// What drawing a quad takes besides the quad.
struct QuadSource {
    Texture* Page = nullptr;
    bool HasOwnColor = false;
};

// A length of zero or less means no limit; HeightAt passes such a height.
float OrUnbounded(float length) {
    return length > 0 ? length : Unbounded;
}

// Paragraphs measure in ems, so a width of 300 at size 20 wraps at 15.
float WrapWidth(const TextStyle& style, float width, float size) {
    return style.Wrap ? OrUnbounded(width) / size : Unbounded;
}

Fitting SetAt(const Paragraph& paragraph, const TextStyle& style, Vec2 box, float size) {
    Fitting fitting{size, paragraph.Break(WrapWidth(style, box.x, size))};
    // The leading above the first line and below the last is empty, and may lie outside the box.
    const float height = fitting.Lines.Depth * style.LineHeight - (style.LineHeight - 1);
    // The tolerance lets a box that was sized from this very text hold it despite rounding.
    fitting.Fits = !fitting.Lines.SplitsAWord && fitting.Lines.Width * size <= OrUnbounded(box.x) * 1.001f &&
                   height * size <= OrUnbounded(box.y) * 1.001f;
    return fitting;
}

// Tries the full size, then the smallest, and then halves the range between a size that fits and
// one that does not: 40 with a MinScale of 0.5 tries 20, then 30, then 35 or 25. If the smallest
// does not fit, it is returned with Fits false.
Fitting ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, Vec2 box) {
    // Kept above zero, because WrapWidth divides by the size.
    float tooBig = std::max(style.Size, 1e-4f);
    Fitting best = SetAt(paragraph, style, box, tooBig);
    if (best.Fits || style.MinScale >= 1) {
        return best;
    }
    best = SetAt(paragraph, style, box, tooBig * std::max(style.MinScale, 0.01f));
    for (int step = 0; step < ShrinkSteps && best.Fits; ++step) {
        Fitting middle = SetAt(paragraph, style, box, (best.Size + tooBig) / 2);
        if (middle.Fits) {
            best = std::move(middle);
        } else {
            tooBig = middle.Size;
        }
    }
    return best;
}

/// 0, a half or 1: how much of the spare room comes before the text.
template <class Alignment> float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// The origin is the pen on the baseline, and the box is scaled from texels to the drawn size. At
// size 32 a texel is 0.5 wide, so the range, which spans the field's reach on both sides of the
// edge, is 12.
GlyphQuad MakeQuad(const GlyphAtlas::Entry& entry, Vec2 origin, float size, Color tint) {
    const float texel = size / DistanceField::TexelsPerEm;
    const Vec2 low = origin + Vec2(entry.Box.Left, entry.Box.Bottom) * texel;
    const Vec2 high = low + Vec2(entry.Box.Width, entry.Box.Height) * texel;
    return {.Corners = {low, {low.x, high.y}, high, {high.x, low.y}},
            .UvTopLeft = entry.UvTopLeft,
            .UvBottomRight = entry.UvBottomRight,
            .Tint = tint,
            .DistanceRange = 2 * DistanceField::Reach * texel};
}

// Ordered from back to front: shadow, outline, then the letters themselves. The shadow grows by
// the outline's width, so it matches the outlined shape.
std::vector<GlyphLayer> Layers(const TextEffect& effect, float size) {
    std::vector<GlyphLayer> layers;
    const float outline = effect.OutlineWidth * size;
    if (effect.ShadowColor.a > 0) {
        layers.push_back({.Recolor = true,
                          .Tint = effect.ShadowColor,
                          .Grow = outline,
                          .Blur = effect.ShadowBlur * size,
                          .Offset = effect.ShadowOffset * size});
    }
    if (effect.OutlineColor.a > 0 && outline > 0) {
        layers.push_back({.Recolor = true, .Tint = effect.OutlineColor, .Grow = outline});
    }
    layers.emplace_back();
    return layers;
}

} // namespace

/// Each stage is made from the one before, on demand.
struct TextBlock::Cache {
    Paragraph Shaped;
    std::optional<Fitting> Fitted{};
    // A separate flag, since a text of spaces has an empty list even when it is built.
    bool HasQuads = false;
    std::vector<GlyphQuad> Quads{};
    // One for each quad, at the same index.
    std::vector<QuadSource> Sources{};
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

bool TextBlock::SetContent(std::string content) {
    if (content == _content) {
        return false;
    }
    _content = std::move(content);
    _cache.reset();
    Engine::RequestRedraw();
    return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
    if (style == _style) {
        return false;
    }
    _style = style;
    _cache.reset();
    Engine::RequestRedraw();
    return true;
}

void TextBlock::SetBox(Vec2 bottomLeft, Vec2 size) {
    // Shaping does not depend on the box and is kept. A mere move counts too, because the quads
    // hold final positions.
    if (_cache && (bottomLeft != _bottomLeft || size != _size)) {
        _cache->Fitted.reset();
        _cache->HasQuads = false;
    }
    _bottomLeft = bottomLeft;
    _size = size;
}

void TextBlock::Shape() {
    if (!_cache) {
        _cache = std::make_unique<Cache>(Cache{Paragraph(_content, _style)});
    }
}

void TextBlock::Fit() {
    Shape();
    if (_cache->Fitted) {
        return;
    }
    Fitting fitting = ShrinkToFit(_cache->Shaped, _style, _size);
    // Evens out centred lines at the size already chosen, without adding lines.
    if (_style.Align == TextAlign::Center && fitting.Lines.Each.size() > 1) {
        fitting.Lines = _cache->Shaped.BreakEvenly(WrapWidth(_style, _size.x, fitting.Size));
    }
    _cache->Fitted = std::move(fitting);
}

// The width at full size when just newlines break the text, whatever the box.
float TextBlock::NaturalWidth() {
    Shape();
    return _cache->Shaped.Break(Unbounded).Width * _style.Size;
}

// Fits into a width of the caller's choosing and leaves the cached fit alone, so a layout can ask
// before it sets the box.
float TextBlock::HeightAt(float width) {
    Shape();
    const Fitting fitting = ShrinkToFit(_cache->Shaped, _style, {width, 0});
    // An empty text keeps its line, so that a column does not jump when it is filled.
    return (fitting.Lines.Each.empty() ? 1 : fitting.Lines.Depth) * _style.LineHeight * fitting.Size;
}

float TextBlock::FittedSize() {
    Fit();
    return _cache->Fitted->Size;
}

Vec2 TextBlock::Extent() {
    Fit();
    const Fitting& fitting = *_cache->Fitted;
    return Vec2(fitting.Lines.Width, fitting.Lines.Depth * _style.LineHeight) * fitting.Size;
}

int TextBlock::LineCount() {
    Fit();
    return static_cast<int>(_cache->Fitted->Lines.Each.size());
}

bool TextBlock::IsOverflowing() {
    Fit();
    return !_cache->Fitted->Fits;
}

// Needs a finished Fit. The width is in ems; a line of 60 in a box of 100 starts 20 in when
// centred.
float TextBlock::LineLeft(float width) const {
    return _bottomLeft.x + (_size.x - width * _cache->Fitted->Size) * Share(_style.Align);
}

// Follows the first line alone and adds the advances of the glyphs whose letter comes before the
// caret. An empty text gives the place where its alignment would start it.
float TextBlock::CaretX(std::size_t letters) {
    const Paragraph::Line line = LineCount() > 0 ? _cache->Fitted->Lines.Each.front() : Paragraph::Line{};
    float x = LineLeft(line.Width);
    for (const auto& glyph : _cache->Shaped.Glyphs(line)) {
        x += glyph.Index < letters ? glyph.Advance * _cache->Fitted->Size : 0;
    }
    return x;
}

void TextBlock::BuildQuads() {
    // Extent runs Fit, which the direct uses of the cache below depend on.
    float top = _bottomLeft.y + _size.y - (_size.y - Extent().y) * Share(_style.VerticalAlign);
    const float size = _cache->Fitted->Size;
    _cache->Quads.clear();
    _cache->Sources.clear();
    for (const auto& line : _cache->Fitted->Lines.Each) {
        // Puts the baseline where capitals sit mid-line: a line height of 1.2 gives 0.965 ems
        // below the top, which leaves 0.235 above and below them.
        Vec2 pen(LineLeft(line.Width), top - (_style.LineHeight + CapHeight) / 2 * line.Scale * size);
        top -= _style.LineHeight * line.Scale * size;
        for (const auto& glyph : _cache->Shaped.Glyphs(line)) {
            const auto& entry = GlyphAtlas::Get().Find(*glyph.Face, glyph.Id);
            // A blank makes no quad, but the pen still moves past it.
            if (entry.Page && !IsBreakingSpace(glyph.Letter)) {
                _cache->Quads.push_back(MakeQuad(entry, pen + glyph.Offset * size, glyph.Look.Scale * size,
                                                 glyph.Look.Tint.value_or(Color{1, 1, 1, 1})));
                _cache->Sources.push_back({entry.Page, glyph.Look.Tint.has_value()});
            }
            pen.x += glyph.Advance * size;
        }
    }
    _cache->HasQuads = true;
}

std::span<const GlyphQuad> TextBlock::Quads() {
    if (!_cache || !_cache->HasQuads) {
        BuildQuads();
        // Listeners work on a copy, since one of them may change the text and so drop the cache.
        std::vector<GlyphQuad> edited = _cache->Quads;
        OnQuadsBuilt.Fire(edited);
        // Edits are kept if the cache survived and the count is the same, since Sources must still
        // match by index. Otherwise the quads are built afresh, without calling the listeners
        // again.
        if (_cache && _cache->HasQuads && _cache->Quads.size() == edited.size()) {
            _cache->Quads = std::move(edited);
        } else {
            BuildQuads();
        }
    }
    return _cache->Quads;
}

// Keeps shape and fit, but makes the next Quads call run the listeners again.
void TextBlock::RebuildQuads() {
    if (_cache) {
        _cache->HasQuads = false;
    }
    Engine::RequestRedraw();
}

void TextBlock::Draw(DrawList& list, Color tint) {
    if (_content.empty() || tint.a <= 0) {
        return;
    }
    // Comes first, as it may replace the cache that the sources and the fitted size are read from.
    const auto plain = Quads();
    const auto& sources = _cache->Sources;
    std::vector<GlyphQuad> quads(plain.begin(), plain.end());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        // A letter with a colour tag keeps its colour and takes just the opacity of the tint.
        quads[i].Tint = quads[i].Tint * (sources[i].HasOwnColor ? Color{1, 1, 1, tint.a} : tint);
    }
    // Layers are the outer loop, so a shadow on one page cannot cover letters on another.
    for (const GlyphLayer& layer : Layers(_style.Effect, _cache->Fitted->Size)) {
        for (std::size_t begin = 0, end = 0; begin < quads.size(); begin = end) {
            // Neighbouring quads on the same page go out in one call.
            while (end < quads.size() && sources[end].Page == sources[begin].Page) {
                ++end;
            }
            list.DrawGlyphs(*sources[begin].Page, std::span(quads).subspan(begin, end - begin), layer);
        }
    }
}

} // namespace engine
