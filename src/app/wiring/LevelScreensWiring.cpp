/*
 * Registers the kit's level views and the panels of its level complete screen.
 */
#include "app/wiring/Wiring.h"

#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/LevelEnd/LevelCompleteView.h"

namespace app {

void WireLevelScreens() {
    velkit::RegisterLevelViews();
    velkit::RegisterLevelCompletePanels();
}

} // namespace app
