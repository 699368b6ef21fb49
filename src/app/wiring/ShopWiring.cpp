#include "app/wiring/Wiring.h"

namespace app {

void WireShop() {
    // TODO(Shop): register what this area shows.
}

} // namespace app
