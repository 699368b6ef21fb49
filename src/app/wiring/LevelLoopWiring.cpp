#include "app/wiring/Wiring.h"

namespace app {

void WireLevelLoop() {
    // TODO(LevelLoop): register what this area shows.
}

} // namespace app
