/*
 * Sends the player to the store; StoreUrl is read at the tap, so it may be set after the wiring.
 */
#include "Velkit/ForceUpdate/ForceUpdateView.h"

#include "engine/device/Device.h"

namespace velkit {

void ForceUpdateView::InitializeButtons() {
    OnTap(_viewRefs.UpdateButton, [this] { Device::Get().OpenLink(StoreUrl); });
}

} // namespace velkit
