#include "app/wiring/Wiring.h"

namespace app {

void WireEconomy() {
    // TODO(Economy): register what this area shows.
}

} // namespace app
