/*
 * Registers the notification channels, then schedules each notification with a wording drawn at
 * random. UpdateNotifications runs both steps in that order, as every notification refers to a
 * channel by id. Exceptions derived from std::exception are logged at this level and do not reach
 * the caller; one thrown midway ends the pass over the list.
 */
#include "Velkit/Notifications/NotificationSchedulingSystem.h"

#include "Velkit/Localization/TextData.h"

namespace velkit {
namespace {

platform::INotifications& Service() {
    return platform::Service<platform::INotifications>();
}

/// A wording names a text by its key, and reads in the player's language; one from a remote payload may also be the
/// words themselves.
std::string Worded(const std::string& text) {
    const auto key = ParseEnum<LocalizedTextKeys>(text);
    return key ? Localized(*key) : text;
}

} // namespace

// Sends nothing when the service reports the status as unavailable. A notification already
// delivered is only cancelled in this call, not sent anew.
void MobileNotification::TryScheduleNotification() {
    const platform::Notification notification = CreateNotification();
    const auto status = Service().StatusOf(NotificationID);
    if (status == platform::NotificationStatus::Delivered) {
        Service().Cancel(NotificationID);
    } else if (status != platform::NotificationStatus::Unavailable) {
        Service().Send(notification);
    }
}

void MobileNotification::TryCancellingNotification() const {
    Service().Cancel(NotificationID);
}

platform::Notification MobileNotification::CreateNotification() {
    // One index serves title and text, so the two lists have to run in parallel. The fire time
    // counts from now: a ScheduleTime of 3600 fires an hour after this call.
    const std::size_t wording = NextWording();
    return {.Id = NotificationID,
            .ChannelId = Channel,
            .Title = Worded(NotificationTitle.at(wording)),
            .Text = Worded(NotificationText.at(wording)),
            .SmallIcon = "icon_small",
            .LargeIcon = "icon_large",
            .FireTime = WallClock::LocalNow().AddSeconds(ScheduleTime).EpochSeconds()};
}

// Deals the wordings like a shuffled deck: with three, an order of 2, 0, 1 is taken from the back
// as 1, 0, 2, and only then shuffled again. An empty title list still yields index 0, so back()
// has an element to read, and the at() in CreateNotification then throws.
std::size_t MobileNotification::NextWording() {
    if (_shuffledIndices.empty()) {
        _shuffledIndices.resize(std::max<std::size_t>(NotificationTitle.size(), 1));
        std::iota(_shuffledIndices.begin(), _shuffledIndices.end(), 0);
        Rng().Shuffle(_shuffledIndices);
    }
    const std::size_t wording = _shuffledIndices.back();
    _shuffledIndices.pop_back();
    return wording;
}

void NotificationSchedulingSystem::UpdateNotifications() try {
    CreateNotificationChannels();
    ScheduleNotifications();
} catch (const std::exception& error) {
    Log::Warning("Update Notification Failed : {}", error.what());
}

void NotificationSchedulingSystem::CreateNotificationChannels() const {
    // Taken by value, so that NotificationChannels keeps its text keys and a later call can word
    // them in another language.
    for (platform::NotificationChannel channel : NotificationChannels) {
        channel.Name = Worded(channel.Name);
        channel.Description = Worded(channel.Description);
        Service().RegisterChannel(channel);
    }
}

void NotificationSchedulingSystem::ScheduleNotifications() try {
    std::ranges::for_each(Notifications, &MobileNotification::TryScheduleNotification);
} catch (const std::exception& error) {
    Log::Warning("Scheduling the notifications failed: {}", error.what());
}

void NotificationSchedulingSystem::CancelNotifications() const try {
    std::ranges::for_each(Notifications, &MobileNotification::TryCancellingNotification);
} catch (const std::exception& error) {
    Log::Warning("Cancelling the notifications failed: {}", error.what());
}

} // namespace velkit
