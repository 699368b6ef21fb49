/*
 * Draws levels as pictures on one contact sheet. The sheet is assembled as a single SVG text:
 * SaveSheet lays out a grid of captioned tiles, and a painter fills each tile with the tunnels and
 * arrows of its level in cell units, leaving the scaling to the tile's view box. The finished text
 * is then parsed and saved as a PNG. One painter serves all the levels, with colours read once
 * from the theme's configuration.
 */
#include "levels/Sheet.h"

#include "engine/core/Assets.h"
#include "levels/Svg.h"

#include <cmath>
#include <map>

namespace levels {
namespace {

constexpr int SheetWidth = 2000;
constexpr int CaptionHeight = 28;
constexpr int Margin = 10;

/// Draws a level in SVG, one unit to a cell.
class Painter {
public:
    // Fills two tables: colours by mechanic, which apply in both modes, and the palette by arrow
    // colour, which ColorOf consults only in colour mode.
    explicit Painter(bool isInColor) : _isInColor(isInColor) {
        // The theme's own lookup needs a running game.
        const Json theme = Assets::ReadJson(isInColor ? "config/ArrowColorsDark.json" : "config/ArrowColorsLight.json");
        for (const Json& set : theme.At("_arrowColorsByMechanic").AsArray()) {
            _mechanicColors[FromJson<ArrowMechanicType>(set.At("Type"))] = set.At("NormalColor").AsString();
        }
        for (const Json& entry : theme.At("_arrowColorPaletteSo").At("Entries").AsArray()) {
            _palette[FromJson<ArrowColorType>(entry.At("ColorType"))] = entry.At("BaseColor").AsString();
        }
    }

    std::string_view Paper() const { return _isInColor ? "#171B38" : "#F6F7FD"; }
    std::string_view Ink() const { return _isInColor ? "#F1F3FC" : "#232A4D"; }

    std::string Paint(const QuivarnLevelData& level) {
        // Point needs the grid of the current level to place a cell, so this comes before anything
        // is drawn.
        _grid = Grid::Of(level);
        std::string svg;
        // SVG paints in document order, so the tunnels go first and the arrows lie on top of them.
        for (const GridObjectLevelData& tunnel : level.GridObjects) {
            svg += fmt::format(R"(<path d="{}" stroke="#8A93BF" stroke-width=".9"/>)", Line(tunnel.ObjectIndices));
            svg += Badge(tunnel.ObjectIndices.at(1), "#2850C4", tunnel.DependentArrows);
        }
        for (const ArrowLevelData& arrow : level.Arrows) {
            for (const ArrowLevelData* body : BodiesOf(arrow)) {
                // The mechanic is that of the arrow and not of the single body, so all bodies of
                // one arrow share its look.
                svg += PaintBody(*body, arrow.Mechanic);
            }
        }
        return svg;
    }

private:
    std::string Point(int index) const {
        const Cell cell = _grid.CellOf(index);
        // SVG's y runs downwards and Z upwards: on 10 rows, Z 0 is drawn at y 9.
        return fmt::format("{} {}", cell.X, _grid.Rows - 1 - cell.Z);
    }

    std::string Line(const std::vector<int>& cells) const {
        // In SVG, further coordinate pairs after a move are joined by lines, so one M is enough:
        // "M 0 9 1 9" is a line between two cells.
        std::string line = "M";
        for (const int cell : cells) {
            line += " " + Point(cell);
        }
        return line;
    }

    std::string Badge(int cell, std::string_view fill, int number) const {
        return fmt::format(R"svg(<g transform="translate({})"><circle r=".6" fill="{}"/>)svg"
                           R"(<text y=".3" font-size=".8" fill="white">{}</text></g>)",
                           Point(cell), fill, number);
    }

    std::string_view ColorOf(const ArrowLevelData& body, ArrowMechanicType mechanic) const {
        if (_mechanicColors.contains(mechanic)) {
            return _mechanicColors.at(mechanic);
        }
        // A mechanic's own colour has gone first. What remains takes its palette colour in colour
        // mode, and the ink if the mode is plain or the palette lacks the colour.
        return _isInColor && _palette.contains(body.ColorType) ? _palette.at(body.ColorType) : Ink();
    }

    std::string PaintBody(const ArrowLevelData& body, const ArrowMechanicsData& mechanic) const {
        // Degrees by the value of the direction. The arrowhead is drawn pointing right and SVG
        // turns clockwise, so the values 0 to 3 point left, right, up and down. A change to the
        // order of the enum must be matched here.
        constexpr int Turns[] = {180, 0, -90, 90};
        const bool isSimple = mechanic.MechanicType == ArrowMechanicType::Simple;
        // The first index is the head: the arrowhead sits there, and a bomb's badge goes to the
        // last cell, at the other end.
        std::string svg = fmt::format(
            R"svg(<g stroke="{0}" stroke-linecap="round"><path d="{1}" stroke-width="{2}"/>)svg"
            R"svg(<path d="M.3 0-.15.28v-.56z" fill="{0}" stroke-width=".12" transform="translate({3}) rotate({4})"/></g>)svg",
            ColorOf(body, mechanic.MechanicType), Line(body.Indices), isSimple ? 0.27 : 0.42, Point(body.Indices.at(0)),
            Turns[static_cast<int>(body.Direction)]);
        if (mechanic.MechanicType == ArrowMechanicType::Bomb) {
            svg += Badge(body.Indices.back(), "#C22D45", mechanic.GeneralPurposeCount);
        }
        return svg;
    }

    bool _isInColor;
    std::map<ArrowMechanicType, std::string> _mechanicColors;
    std::map<ArrowColorType, std::string> _palette;
    Grid _grid;
};

} // namespace

void SaveSheet(const std::vector<SheetItem>& items, bool isInColor, const std::string& path) {
    const int count = static_cast<int>(items.size());
    // Slightly more columns than rows. 10 items give sqrt(12), rounded up to 4 columns of 500
    // pixels, and 3 rows of 528, so a height of 1584. With no items, the lower limits of 1 avoid a
    // division by zero and leave one empty row.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.2))));
    const int side = SheetWidth / columns;
    const int height = std::max(1, (count + columns - 1) / columns) * (side + CaptionHeight);

    Painter painter(isInColor);
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" fill="none" )"
                                  R"(stroke-linejoin="round" text-anchor="middle" font-family="sans-serif">)"
                                  R"(<rect width="{0}" height="{1}" fill="{2}"/>)",
                                  SheetWidth, height, painter.Paper());
    for (int i = 0; i < count; ++i) {
        const QuivarnLevelData& level = items[i].Level;
        const int left = i % columns * side;
        const int top = i / columns * (side + CaptionHeight);
        // The caption shrinks with the tile: below a side of 255 pixels the font size drops under
        // 17, for instance to 13 at a side of 200.
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", left + side / 2,
                           top + CaptionHeight, std::min(17, side / 15), painter.Ink(), items[i].Caption);
        // Cell centres lie on whole numbers, so the view reaches .6 beyond the outer ones. The
        // ".2" is appended to the size as text: 12 columns give a width of 12.2, from -.6 to 11.6.
        svg += fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{2}" viewBox="-.6 -.6 {3}.2 {4}.2">{5}</svg>)",
                           left + Margin, top + CaptionHeight + Margin, side - 2 * Margin, level.XSize, level.YSize,
                           painter.Paint(level));
    }
    Svg(svg + "</svg>").SavePng(path);
}

} // namespace levels
