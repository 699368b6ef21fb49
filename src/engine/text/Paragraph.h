#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

#include <span>

namespace engine {

/// A shaped text, which can then be broken into lines at any width cheaply. All lengths are in ems
/// of the text's size, so shrinking a text is the same as widening its lines.
class Paragraph {
public:
    struct Glyph {
        const FontFace* Face = nullptr;
        std::uint32_t Id = 0;
        char32_t Letter = 0;
        /// Of the letter, in the text without its tags.
        std::size_t Index = 0;
        LetterLook Look;
        float Advance = 0;
        Vec2 Offset{0, 0};
        bool MayStartLine = false;
    };

    /// A range of glyphs.
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
        /// Of its largest glyph.
        float Scale = 1;
    };

    struct Lines {
        std::vector<Line> Each;
        float Width = 0;
        /// The sum of the lines' scales.
        float Depth = 0;
        /// A word was wider than a line.
        bool SplitsAWord = false;
    };

    Paragraph(std::string_view text, const TextStyle& style);

    Lines Break(float width) const;
    /// As many lines as `Break` gives, but of even lengths, so no word is left alone on the last.
    Lines BreakEvenly(float width) const;

    std::span<const Glyph> Glyphs(const Line& line) const;

private:
    void AddRun(const MarkedText& text, std::size_t begin, std::size_t end, const FontFace& face);
    /// Where the line that starts at `begin` ends.
    std::size_t EndOfLine(std::size_t begin, float width) const;
    Line Measure(std::size_t begin, std::size_t end, bool trim) const;

    std::vector<Glyph> _glyphs;
};

} // namespace engine
