#pragma once

#include "Velkit/Kit.h"
#include "platform/INotifications.h"

namespace velkit {

/// One reminder, with several wordings that take turns.
class MobileNotification {
public:
    int NotificationID = 0;
    std::string Channel;
    /// Seconds from the moment of scheduling.
    int ScheduleTime = 10;
    /// Paired by index.
    std::vector<std::string> NotificationTitle;
    std::vector<std::string> NotificationText;
    RECORD_FIELDS(NotificationID, Channel, ScheduleTime, NotificationTitle, NotificationText);

    void TryScheduleNotification();
    void TryCancellingNotification() const;

private:
    platform::Notification CreateNotification();
    /// Every wording is used once before any comes again.
    std::size_t NextWording();

    std::vector<std::size_t> _shuffledIndices;
};

/// The channels and the reminders. A failure of the device's service is logged, and goes no further.
struct NotificationSchedulingSystem {
    std::vector<platform::NotificationChannel> NotificationChannels;
    std::vector<MobileNotification> Notifications;
    RECORD_FIELDS(NotificationChannels, Notifications);

    void UpdateNotifications();
    void CreateNotificationChannels() const;
    void ScheduleNotifications();
    void CancelNotifications() const;
};

} // namespace velkit
