#pragma once

#include "engine/text/DistanceField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A glyph as the shaper set it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    /// Index of the first letter it stands for.
    std::size_t Letter = 0;
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
};

/// One font file. It is mapped, not read, and its outlines are opened only when one is drawn.
class FontFace {
public:
    /// `thickening` widens every stroke by that many ems a side, for a family with no heavy weight.
    /// Throws when the file is missing or is no font.
    FontFace(std::string path, float thickening);
    ~FontFace();

    bool Has(char32_t letter) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view letters) const;

    /// The area the glyph's distance field covers; empty for a blank.
    FieldBox Box(std::uint32_t glyph) const;
    DistanceField Field(std::uint32_t glyph) const;
    /// The glyph's contours in straight edges, in texels; none for a blank.
    std::vector<OutlineEdge> Outline(std::uint32_t glyph) const;
    /// How far its fields grow every stroke.
    float ThickeningTexels() const;

private:
    struct Backend;

    std::string _path;
    float _thickening;
    std::unique_ptr<Backend> _backend;
};

} // namespace engine
