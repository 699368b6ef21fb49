/*
 * Shapes a text once and then breaks it into lines by adding up glyph advances. The constructor
 * cuts the letters into runs that share a face, and AddRun appends their glyphs to one list that
 * does not change afterwards. Break alternates between EndOfLine, which finds the cut, and
 * Measure, which sizes the line; BreakEvenly repeats Break at narrower widths. Lines are index
 * ranges into that list, so they belong to the paragraph that made them.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

/// A box that was sized from a text must hold that text, whatever the rounding.
constexpr float Slack = 1e-3f;

} // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style) {
    const MarkedText marked = ParseMarkup(text, style.Size, style.Tags);
    const auto faceAt = [&](std::size_t index) {
        // A newline is looked up as a space, so it does not split the run for want of a glyph.
        const char32_t letter = std::max(marked.Letters[index], U' ');
        return &Fonts::Get().FaceFor(letter, style.Family, style.Weight);
    };
    for (std::size_t begin = 0, end = 0; begin < marked.Letters.size(); begin = end) {
        const FontFace* face = faceAt(begin);
        while (end < marked.Letters.size() && faceAt(end) == face) {
            ++end;
        }
        AddRun(marked, begin, end, *face);
    }
}

void Paragraph::AddRun(const MarkedText& text, std::size_t begin, std::size_t end, const FontFace& face) {
    std::size_t previous = text.Letters.size();
    for (const auto& shaped : face.Shape(std::u32string_view(text.Letters).substr(begin, end - begin))) {
        const std::size_t index = begin + shaped.Letter;
        const char32_t letter = text.Letters[index];
        const LetterLook& look = text.Looks[index];
        // A letter may become several glyphs with the same index; a line may start at the first of
        // them, not in between.
        const bool firstOfLetter = index != std::exchange(previous, index);
        _glyphs.push_back({
            .Face = &face,
            .Id = shaped.Id,
            .Letter = letter,
            .Index = index,
            .Look = look,
            .Advance = shaped.Advance * look.Scale,
            .Offset = Vec2(shaped.OffsetX, shaped.OffsetY) * look.Scale,
            .MayStartLine = firstOfLetter && index > 0 && CanBreakBetween(text.Letters[index - 1], letter),
        });
    }
}

// Returns the index of a newline, of the glyph that starts the next line, or the glyph count. With
// advances of 1, "ab cd" at a width of 4 overflows at d and goes back to c, index 3. A line takes
// at least one glyph, however narrow it is, or Break would not advance.
std::size_t Paragraph::EndOfLine(std::size_t begin, float width) const {
    std::size_t lastChance = begin;
    float pen = 0;
    for (std::size_t at = begin; at < _glyphs.size(); ++at) {
        const Glyph& glyph = _glyphs[at];
        if (glyph.Letter == U'\n') {
            return at;
        }
        lastChance = glyph.MayStartLine ? at : lastChance;
        pen += glyph.Advance;
        if (pen > width + Slack && at > begin && !IsBreakingSpace(glyph.Letter)) {
            return lastChance > begin ? lastChance : at;
        }
    }
    return _glyphs.size();
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end, bool trim) const {
    while (trim && end > begin && IsBreakingSpace(_glyphs[end - 1].Letter)) {
        --end;
    }
    // An empty line gets a scale of 1 and so keeps its height; others start from 0, so that small
    // letters can make a line lower.
    Line line{.Begin = begin, .End = end, .Scale = begin == end ? 1.0f : 0.0f};
    for (const Glyph& glyph : Glyphs(line)) {
        line.Width += glyph.Advance;
        line.Scale = std::max(line.Scale, glyph.Look.Scale);
    }
    return line;
}

Paragraph::Lines Paragraph::Break(float width) const {
    Lines lines;
    for (std::size_t begin = 0; begin < _glyphs.size();) {
        const std::size_t end = EndOfLine(begin, width);
        const bool wrapped = end < _glyphs.size() && _glyphs[end].Letter != U'\n';
        const Line line = Measure(begin, end, wrapped);
        lines.Each.push_back(line);
        lines.Width = std::max(lines.Width, line.Width);
        lines.Depth += line.Scale;
        lines.SplitsAWord |= wrapped && !_glyphs[end].MayStartLine;
        // A newline is skipped, while a wrapped glyph opens the next line. Hence "a\n" is one
        // line, and "a\n\nb" is three.
        begin = wrapped ? end : end + 1;
    }
    return lines;
}

// Halves the range between a width that is too narrow and the best so far. From 10 it tries 7.5;
// if that adds a line or splits a word, 8.75 comes next.
Paragraph::Lines Paragraph::BreakEvenly(float width) const {
    Lines best = Break(width);
    float tooNarrow = best.Width / 2;
    for (int step = 0; step < 6 && best.Each.size() > 1 && !best.SplitsAWord; ++step) {
        const float middle = (tooNarrow + best.Width) / 2;
        if (Lines lines = Break(middle); lines.Each.size() == best.Each.size() && !lines.SplitsAWord) {
            best = std::move(lines);
        } else {
            tooNarrow = middle;
        }
    }
    return best;
}

std::span<const Paragraph::Glyph> Paragraph::Glyphs(const Line& line) const {
    return std::span(_glyphs).subspan(line.Begin, line.End - line.Begin);
}

} // namespace engine
