#include "app/wiring/Wiring.h"

#include "Velkit/GameplayHud/BaseLevelView.h"

namespace app {

void WireLevelScreens() {
    velkit::RegisterLevelViews();
}

} // namespace app
