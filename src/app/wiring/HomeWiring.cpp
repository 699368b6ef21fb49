#include "app/wiring/Wiring.h"

namespace app {

void WireHome() {
    // TODO(Home): register what this area shows.
}

} // namespace app
