#include "app/wiring/Wiring.h"

namespace app {

void WirePuzzle() {
    // TODO(Puzzle): register what this area shows.
}

} // namespace app
