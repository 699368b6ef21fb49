#include "app/wiring/Wiring.h"

namespace app {

void WirePresentation() {
    // TODO(Presentation): register what this area shows.
}

} // namespace app
