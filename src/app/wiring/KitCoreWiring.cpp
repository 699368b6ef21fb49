#include "app/wiring/Wiring.h"

namespace app {

void WireKitCore() {
    // TODO(KitCore): register what this area shows.
}

} // namespace app
