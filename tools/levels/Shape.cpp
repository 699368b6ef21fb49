/*
 * Turns an SVG drawing into a board of coloured cells. A silhouette keeps the text of its drawing
 * and the cell count at scale 1; from that count it works out the scale for a wanted size. The
 * drawing is then rendered at several pixels to a cell, each cell takes its colour by a vote among
 * its pixels, and the result is trimmed to the cells that an arrow could use.
 */
#include "levels/Shape.h"

#include "engine/core/Assets.h"
#include "levels/Svg.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {
namespace {

// A cell is judged by 6 x 6 = 36 pixels, so it needs 18 inked ones to belong to the shape.
constexpr int SamplesPerSide = 6;

/// The SVG colours that a drawing may use. Anything else, such as white, is a hole.
const std::map<std::uint32_t, ArrowColorType> Inks = {
    {0x000000, ArrowColorType::Default},     // black
    {0x0000FF, ArrowColorType::Blue},        // blue
    {0xFF0000, ArrowColorType::Red},         // red
    {0xFFD700, ArrowColorType::Yellow},      // gold
    {0x008000, ArrowColorType::Green},       // green
    {0x800080, ArrowColorType::Purple},      // purple
    {0xFFC0CB, ArrowColorType::Pink},        // pink
    {0xFFA500, ArrowColorType::Orange},      // orange
    {0xFA8072, ArrowColorType::Peach},       // salmon
    {0x008080, ArrowColorType::SeaGreen},    // teal
    {0x00FFFF, ArrowColorType::Aqua},        // aqua
    {0x00FF00, ArrowColorType::ParrotGreen}, // lime
    {0xD2B48C, ArrowColorType::LightBrown},  // tan
    {0x708090, ArrowColorType::BlueishGray}, // slategray
    {0xA0522D, ArrowColorType::DarkBrown},   // sienna
    {0x000080, ArrowColorType::DarkBlue},    // navy
    {0xF5DEB3, ArrowColorType::OffWhite},    // wheat
    {0x808080, ArrowColorType::Gray},        // gray
};

/// The commonest ink of a cell that is at least half inked.
std::optional<ArrowColorType> PaintOf(const Bitmap& bitmap, int left, int top) {
    std::map<ArrowColorType, int> votes;
    int inked = 0;
    for (int sample = 0; sample < SamplesPerSide * SamplesPerSide; ++sample) {
        const std::uint32_t pixel = bitmap.At(left + sample % SamplesPerSide, top + sample / SamplesPerSide);
        // Only opaque pixels in exactly a listed colour count, so a blended shade at an edge would
        // be taken for a hole.
        if (const auto ink = Inks.find(pixel & 0xFFFFFF); pixel >> 24 == 0xFF && ink != Inks.end()) {
            ++votes[ink->second];
            ++inked;
        }
    }
    if (2 * inked < SamplesPerSide * SamplesPerSide) {
        return std::nullopt;
    }
    // There are votes here, since at least 18 pixels were inked. On a tie the colour with the
    // lowest enum value wins, because the map is sorted and the first maximum is returned.
    return std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
}

/// Without the empty margin, and without lone cells, which no arrow could cover.
Shape Trimmed(const Shape& shape) {
    std::vector<int> kept = shape.Cells();
    // Neighbours are looked up in the untouched shape, not in the list being thinned, so the
    // outcome does not depend on the order of the cells. Colour plays no part: a neighbour of
    // another colour is enough to keep a cell.
    std::erase_if(kept, [&](int index) {
        return std::ranges::none_of(Steps, [&](Cell step) {
            const int next = shape.Grid.Next(index, step);
            return next >= 0 && shape.Paint[next];
        });
    });
    if (kept.empty()) {
        return {};
    }
    Cell low{shape.Grid.Columns, shape.Grid.Rows};
    Cell high;
    for (const int index : kept) {
        const Cell cell = shape.Grid.CellOf(index);
        low = {std::min(low.X, cell.X), std::min(low.Z, cell.Z)};
        high = {std::max(high.X, cell.X), std::max(high.Z, cell.Z)};
    }
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 give a width of 5, and column 3
    // becomes column 0.
    Shape trimmed{{high.X - low.X + 1, high.Z - low.Z + 1}};
    trimmed.Paint.resize(trimmed.Grid.Size());
    for (const int index : kept) {
        trimmed.Paint[trimmed.Grid.IndexOf(shape.Grid.CellOf(index) - low)] = shape.Paint[index];
    }
    return trimmed;
}

} // namespace

std::vector<int> Shape::Cells() const {
    std::vector<int> cells;
    for (int index = 0; index < Grid.Size(); ++index) {
        if (Paint[index]) {
            cells.push_back(index);
        }
    }
    return cells;
}

Shape Shape::Mirrored() const {
    Shape mirrored = *this;
    // Paint is stored row by row, so reversing each run of Columns entries swaps left and right
    // and leaves the rows in place.
    for (auto row = mirrored.Paint.begin(); row != mirrored.Paint.end(); row += Grid.Columns) {
        std::reverse(row, row + Grid.Columns);
    }
    return mirrored;
}

// The members are initialised in the order of their declaration, and Rasterise reads _svg, so
// _fewestCells must stay declared after it.
Silhouette::Silhouette(std::string name)
    : _name(std::move(name)), _svg(Assets::Read(fmt::format("levels/shapes/{}.svg", _name))),
      _fewestCells(static_cast<int>(Rasterise(1).Cells().size())) {
    if (_fewestCells == 0) {
        throw AssetError(fmt::format("the shape {} has none of the known inks", _name));
    }
}

std::vector<Silhouette> Silhouette::LoadAll(const std::string& subfolder) {
    const std::string prefix = subfolder.empty() ? "" : subfolder + "/";
    std::vector<Silhouette> silhouettes;
    for (const std::string& file : Assets::List("levels/shapes/" + subfolder)) {
        // The subfolder stays part of the name, because the constructor looks up every name from
        // levels/shapes.
        silhouettes.emplace_back(prefix + file.substr(0, file.rfind('.')));
    }
    return silhouettes;
}

Shape Silhouette::WithCells(int cells) const {
    // The cell count grows with the square of the scale: a drawing with 100 cells at scale 1 needs
    // scale 2 for 400. Rounding and trimming make the result approximate.
    return Rasterise(std::sqrt(static_cast<float>(cells) / static_cast<float>(_fewestCells)));
}

Shape Silhouette::Rasterise(float scale) const {
    const Svg svg(_svg);
    // A whole number of cells each way keeps a symmetric drawing symmetric.
    Shape shape{{std::max(1, RoundToInt(svg.Size().x * scale)), std::max(1, RoundToInt(svg.Size().y * scale))}};
    const Bitmap bitmap = svg.Stretch(shape.Grid.Columns * SamplesPerSide, shape.Grid.Rows * SamplesPerSide);
    for (int index = 0; index < shape.Grid.Size(); ++index) {
        const Cell cell = shape.Grid.CellOf(index);
        // The bitmap starts with its top row, while Z counts upwards. On 10 rows, Z 0 reads from
        // pixel row 54 and Z 9 from pixel row 0.
        shape.Paint.push_back(
            PaintOf(bitmap, cell.X * SamplesPerSide, (shape.Grid.Rows - 1 - cell.Z) * SamplesPerSide));
    }
    return Trimmed(shape);
}

} // namespace levels
