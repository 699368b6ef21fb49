#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "app/wiring/Wiring.h"

namespace app {

using namespace velkit;

void WireHome() {
    // Shown in the order of the popups' config; where two have no place in it, in this order.
    PopupsQueueSystem& queue = Systems().PopupSystem();
    queue.AddPopupSource([](LoadHomeContextType context) { return Systems().IProfileSystem().GetPopups(context); });
    queue.AddPopupSource([](LoadHomeContextType context) { return Systems().LiveOpsSystem().GetPopups(context); },
                         true);
    queue.AddPopupSource([](LoadHomeContextType context) {
        return Systems().FullScreenOffersFlowSystem().GetFullScreenOffers(context);
    });
}

} // namespace app
