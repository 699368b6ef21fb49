/*
 * Tints the panel and its shadow from the active theme; when GetActiveTheme returns null, both
 * keep the tints they already have.
 */
#include "Velkit/Theme/ExecutionViewTheme.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace velkit {

void ExecutionViewTheme::Paint(const ThemeData&) {
    if (const ThemeData* active = Systems().ThemeSystem().GetActiveTheme()) {
        ExecutionViewBG->SetTint(active->GameProperties.ExecutionViewBGColor);
        ExecutionViewBGShadow->SetTint(active->GameProperties.ExecutionViewBGShadowColor);
    }
}

} // namespace velkit
