#include "app/wiring/Wiring.h"

namespace app {

void WireLevelScreens() {
    // TODO(LevelScreens): register what this area shows.
}

} // namespace app
