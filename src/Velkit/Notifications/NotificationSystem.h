#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

/// Local notifications, behind the player's switch and the device's permission.
class NotificationSystem : public Object, public IModule {
public:
    bool NotificationStatus() const;
    /// Answers the new state of the switch.
    bool ToggleNotificationsScheduling();
    void TryEnableNotifications();
    void DisableNotifications();
};

} // namespace velkit
