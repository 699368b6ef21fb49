#pragma once

#include "levels/Grid.h"

#include <optional>
#include <string>

namespace levels {

/// The cells of a board that are to be filled.
struct Shape {
    levels::Grid Grid;
    /// For each cell: nothing outside the shape, a colour family in a picture, `Default` on a plain board.
    std::vector<std::optional<ArrowColorType>> Paint;

    std::vector<int> Cells() const;
    Shape Mirrored() const;
};

/// A drawing in assets/levels/shapes. Its width and height are those of the smallest board on which it still reads.
class Silhouette {
public:
    explicit Silhouette(std::string name);
    /// The pictures, or with "plain" the plain boards.
    static std::vector<Silhouette> LoadAll(const std::string& subfolder = "");

    const std::string& Name() const { return _name; }
    int FewestCells() const { return _fewestCells; }
    /// Laid on a grid fine enough to give about this many cells.
    Shape WithCells(int cells) const;

private:
    Shape Rasterise(float scale) const;

    std::string _name;
    std::string _svg;
    int _fewestCells = 0;
};

} // namespace levels
