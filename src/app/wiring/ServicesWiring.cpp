#include "app/wiring/Wiring.h"

namespace app {

void WireServices() {
    // TODO(Services): register what this area shows.
}

} // namespace app
