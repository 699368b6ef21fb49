#include "Velkit/Market/MarketSystem.h"

namespace velkit {

void MarketSystem::Initialize() {
    // TODO(Market)
}

} // namespace velkit
