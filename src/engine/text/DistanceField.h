#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct OutlinePoint {
    float X = 0;
    float Y = 0;
};

struct OutlineEdge {
    OutlinePoint From;
    OutlinePoint To;
};

/// An area in texels, measured from a glyph's origin with y up.
struct FieldBox {
    int Left = 0;
    int Bottom = 0;
    int Width = 0;
    int Height = 0;
};

/// A glyph stored as each texel's distance to its edge. One picture then serves every size, outline
/// and shadow, and stays sharp while the text is scaled or the board is zoomed.
struct DistanceField {
    static constexpr int TexelsPerEm = 64;
    /// How many texels the field reaches to each side of the edge.
    static constexpr int Reach = 12;

    FieldBox Box;
    /// Rows from the top down; brighter is further inside.
    std::vector<std::uint8_t> Texels;

    /// The field of closed contours, grown outwards by `thickening` texels.
    static DistanceField Of(std::span<const OutlineEdge> edges, FieldBox box, float thickening);
};

} // namespace engine
