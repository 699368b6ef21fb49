#include "app/wiring/Wiring.h"

#include "publisher/ads/TovoAds.h"
#include "publisher/core/TovoCore.h"

namespace app {

void WireShop() {
    publisher::TovoCore::AddModule(publisher::TovoAds::CreateModule());
}

} // namespace app
