#include "app/wiring/Wiring.h"

namespace app {

void WireLiveOps() {
    // TODO(LiveOps): register what this area shows.
}

} // namespace app
