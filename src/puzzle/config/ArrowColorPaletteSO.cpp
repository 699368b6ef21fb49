/*
 * Answers colour requests from a map that is filled from the entry list on demand.
 */
#include "puzzle/config/ArrowColorPaletteSO.h"

namespace puzzle {

void ArrowColorPaletteSO::Initialize() const {
    _lookup.clear();
    for (const PaletteColorEntry& entry : Entries) {
        _lookup.emplace(entry.ColorType, entry);
    }
}

Color ArrowColorPaletteSO::GetColorByType(ArrowColorType colorType) const {
    // An empty map counts as not yet built; entries changed later show only after another
    // Initialize.
    if (_lookup.empty()) {
        Initialize();
    }
    const auto found = _lookup.find(colorType);
    if (found == _lookup.end()) {
        throw ArgumentError(fmt::format("The palette has no colour {}.", colorType));
    }
    return found->second.BaseColor;
}

} // namespace puzzle
