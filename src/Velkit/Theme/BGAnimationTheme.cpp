/*
 * Gives the arrows the active theme's colour, or DefaultColor when GetActiveTheme returns null,
 * which the ThemeData argument could not tell.
 */
#include "Velkit/Theme/BGAnimationTheme.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace velkit {

void BGAnimationTheme::Paint(const ThemeData&) {
    const ThemeData* active = Systems().ThemeSystem().GetActiveTheme();
    for (const Ref<ui::Graphic>& arrow : ArrowImages) {
        arrow->SetTint(active ? active->GameProperties.BgArrowColor : DefaultColor);
    }
}

} // namespace velkit
