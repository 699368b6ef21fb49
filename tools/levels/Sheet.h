#pragma once

#include "levels/Grid.h"

#include <string>

namespace levels {

struct SheetItem {
    std::string Caption;
    QuivarnLevelData Level;
};

/// Saves a PNG contact sheet: in the dark theme's colour mode, or else in plain ink on the light theme.
void SaveSheet(const std::vector<SheetItem>& items, bool isInColor, const std::string& path);

} // namespace levels
