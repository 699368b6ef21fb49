/*
 * Adds the ads module to the publisher's core and registers the kit's card templates.
 */
#include "app/wiring/Wiring.h"

#include "Velkit/IAP/Cards/CardLayouts.h"
#include "publisher/ads/TovoAds.h"
#include "publisher/core/TovoCore.h"

namespace app {

void WireShop() {
    publisher::TovoCore::AddModule(publisher::TovoAds::CreateModule());
    velkit::cards::RegisterTemplates();
}

} // namespace app
