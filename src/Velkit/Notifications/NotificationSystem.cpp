#include "Velkit/Notifications/NotificationSystem.h"

namespace velkit {

bool NotificationSystem::NotificationStatus() const {
    // TODO(Notifications)
    return false;
}

bool NotificationSystem::ToggleNotificationsScheduling() {
    // TODO(Notifications)
    return false;
}

void NotificationSystem::TryEnableNotifications() {
    // TODO(Notifications)
}

void NotificationSystem::DisableNotifications() {
    // TODO(Notifications)
}

} // namespace velkit
