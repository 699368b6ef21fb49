#pragma once

#include "Velkit/App/IApplicationState.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Notifications/NotificationSchedulingSystem.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// assets/config/NotificationSystem.json.
struct NotificationConfig {
    bool EnableNotifications = true;
    /// The permission is asked for at the first of these levels, and at the others in the game's second run.
    std::vector<int> PermissionRequestLevels;
    NotificationSchedulingSystem Scheduling;
    RECORD_FIELDS(EnableNotifications, PermissionRequestLevels, Scheduling);
};

/// Schedules the reminders when the game is left and cancels them when it is back, behind the player's switch and
/// the device's permission.
class NotificationSystem : public Object, public IModule, public IApplicationState {
public:
    void Initialize() override;
    void LevelStart() override;
    void OnApplicationPaused() override;
    void OnApplicationResumed() override;
    void OnApplicationQuit() override { Schedule(); }

    bool NotificationStatus() const { return _dbCanScheduleNotifications.GetValue() && HasUserAuthorizedPermission(); }
    bool HasUserAuthorizedPermission() const;
    /// Answers the new state of the switch. Without the permission it asks for that instead.
    bool ToggleNotificationsScheduling();
    void TryEnableNotifications();
    void DisableNotifications();
    void SetNotificationPermission(bool status);
    void TryNotificationsPermissionRequest(bool canOpenSettingsPanel);

private:
    void Schedule();
    void OnPermissionGranted();

    NotificationConfig _config = LoadConfig<NotificationConfig>("NotificationSystem");
    DBInt _gameNotificationRequestCount{"NotificationRequestCount"};
    DBInt _gamePlayedCount{"GamePlayedCount"};
    DBBool _inGameNotificationStatus{"InGameNotificationStatus"};
    DBBool _isLocalNotificationEnabled{"IsLocalNotificationEnabled"};
    DBBool _dbCanScheduleNotifications{"CanScheduleNotifications"};
    bool _appPaused = false;
    bool _appStarted = false;
};

} // namespace velkit
