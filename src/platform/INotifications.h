#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(NotificationPermission, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, BlockedForApp);
NAMED_ENUM(NotificationImportance, None, Low = 2, Default, High);
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string ID;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    RECORD_FIELDS(ID, Name, Description, Importance);
};

struct Notification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// On the local clock, as `DateTime::EpochSeconds`.
    std::int64_t FireTime = 0;
    RECORD_FIELDS(Id, ChannelId, Title, Text, SmallIcon, LargeIcon, FireTime);
};

/// Reminders that the device shows while the game is away. These calls act at once, since the last of them are made
/// as the application is paused; one that cannot throws `ServiceError`.
class INotifications {
public:
    static std::unique_ptr<INotifications> CreateDefault();
    virtual ~INotifications() = default;

    virtual NotificationPermission Permission() const = 0;
    /// Asks the player. The game loses the focus meanwhile, and regains it after the answer.
    virtual Future<NotificationPermission> RequestPermission() = 0;
    /// Leaves the game for the device's own page of notification settings.
    virtual void OpenSettings() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void Send(const Notification& notification) = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    virtual void Cancel(int id) = 0;
    /// All that are scheduled or showing.
    virtual std::vector<Notification> Notifications() const = 0;
};

} // namespace platform
