/*
 * Takes the tile colour from the active theme at each call, so nothing here needs refreshing when
 * themes change.
 */
#include "puzzle/config/GridConfigs.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace puzzle {

Color GridConfigs::GetTileColor() const {
    const ThemeData* theme = Systems().ThemeSystem().GetActiveTheme();
    return theme ? theme->GameProperties.TileColor : TileDefaultColor;
}

} // namespace puzzle
