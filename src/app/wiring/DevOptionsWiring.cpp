#include "app/wiring/Wiring.h"

namespace app {

void WireDevOptions() {
    // TODO(DevOptions): register what this area shows.
}

} // namespace app
