#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/config/ArrowColorType.h"

namespace puzzle {

struct PaletteColorEntry {
    ArrowColorType ColorType = ArrowColorType::Default;
    Color BaseColor;

    RECORD_FIELDS(ColorType, BaseColor);
};

/// The colours that one theme gives the arrows in colour mode.
class ArrowColorPaletteSO {
public:
    std::vector<PaletteColorEntry> Entries;

    /// Of two entries for one colour type, the first counts.
    void Initialize() const;
    /// Throws for a colour type that has no entry.
    Color GetColorByType(ArrowColorType colorType) const;

    RECORD_FIELDS(Entries);

private:
    mutable std::map<ArrowColorType, PaletteColorEntry> _lookup;
};

/// An ordered choice of colour types, for the tools that colour a level. Play does not read it.
struct ArrowColorPalette {
    std::vector<ArrowColorType> ColorType;

    RECORD_FIELDS(ColorType);
};

} // namespace puzzle
