/*
 * Keeps the reminders scheduled only while the player is away. A pause or quit leads to Schedule,
 * and a start or resume cancels what is pending and reads the device's permission again. Three
 * gates stand before a reminder: the saved switch, the device's permission and the in-game status
 * derived from it. Every route to a grant, whether from the toggle, a level start or the settings
 * panel, ends in OnPermissionGranted.
 */
#include "Velkit/Notifications/NotificationSystem.h"

#include "Velkit/App/ApplicationController.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"

namespace velkit {
namespace {

using Permission = platform::NotificationPermission;

platform::INotifications& Service() {
    return platform::Service<platform::INotifications>();
}

} // namespace

void NotificationSystem::Initialize() {
    if (!_config.EnableNotifications) {
        return;
    }
    Systems().ApplicationController().StateSubscription().Subscribe(*this);
    _appStarted = true;
    // Must read the count before it is raised below: only a first run that already has the
    // permission turns the switch on by itself, so a later run keeps what the player chose.
    if (_gamePlayedCount.GetValue() == 0 && HasUserAuthorizedPermission()) {
        _dbCanScheduleNotifications.SetValue(true);
    }
    _gamePlayedCount.ApplyChange(1);
    // Does nothing until _appStarted is set, hence its place after that line.
    OnApplicationResumed();
}

void NotificationSystem::LevelStart() {
    const auto& levels = _config.PermissionRequestLevels;
    const int maxLevel = Systems().LevelSystem().MaxUnlockedLevelForView();
    for (std::size_t i = 0; _config.EnableNotifications && i < levels.size(); ++i) {
        const int requests = _gameNotificationRequestCount.GetValue();
        // With levels {5, 10}, the first request comes when the highest level is exactly 5 and
        // none was made before. The second comes in run 2, at level 10 or above, if at most one
        // was made. Initialize has already counted the current run, so 2 means the second.
        const bool isDue = i == 0 ? maxLevel == levels[i] && requests == 0
                                  : maxLevel >= levels[i] && requests <= 1 && _gamePlayedCount.GetValue() == 2;
        if (isDue) {
            return TryNotificationsPermissionRequest(false);
        }
    }
}

void NotificationSystem::OnApplicationPaused() {
    // The exchange lets only the first of several pauses schedule; a resume arms it again.
    if (_appStarted && !std::exchange(_appPaused, true)) {
        Schedule();
    }
}

void NotificationSystem::OnApplicationResumed() {
    _appPaused = false;
    if (_appStarted) {
        _config.Scheduling.CancelNotifications();
        SetNotificationPermission(true);
    }
}

// Asked afresh each time: a remembered refusal would outlive the player's change of mind.
bool NotificationSystem::HasUserAuthorizedPermission() const {
    return Service().Permission() == Permission::Allowed;
}

bool NotificationSystem::ToggleNotificationsScheduling() {
    if (NotificationStatus()) {
        DisableNotifications();
    } else {
        TryEnableNotifications();
    }
    return NotificationStatus();
}

void NotificationSystem::TryEnableNotifications() {
    if (HasUserAuthorizedPermission()) {
        OnPermissionGranted();
    } else {
        TryNotificationsPermissionRequest(true);
    }
}

void NotificationSystem::DisableNotifications() {
    _dbCanScheduleNotifications.SetValue(false);
    _config.Scheduling.CancelNotifications();
}

void NotificationSystem::SetNotificationPermission(bool status) {
    // A true status counts only with the device's consent, so both saved values can end up false
    // after a call with true.
    _inGameNotificationStatus.SetValue(status && HasUserAuthorizedPermission());
    _isLocalNotificationEnabled.SetValue(_inGameNotificationStatus.GetValue());
}

void NotificationSystem::TryNotificationsPermissionRequest(bool canOpenSettingsPanel) {
    // Counted before the permission is looked at, so a call that finds it already allowed also
    // uses up a request that LevelStart counts.
    _gameNotificationRequestCount.ApplyChange(1);
    const Permission permission = Service().Permission();
    if (permission == Permission::Allowed) {
        return OnPermissionGranted();
    }

    // After a refusal, only a call that may open the settings goes there; LevelStart passes false
    // and so asks through the service again.
    const bool wasRefused = permission != Permission::NotRequested && permission != Permission::RequestPending;
    if (!wasRefused || !canOpenSettingsPanel) {
        Service().RequestPermission().Then(*this, [this](const Future<Permission>& answer) {
            if (answer.Succeeded() && answer.Get() == Permission::Allowed) {
                OnPermissionGranted();
            }
        });
        return;
    }
    try {
        Service().OpenSettings();
        // The player went there to switch them on, so a grant is all that is still missing.
        Engine::Current().FocusChanged.Subscribe(*this, [this](bool isFocused) {
            // Losing the focus on the way to the settings is ignored. The first return ends the
            // subscription, granted or not.
            if (isFocused) {
                Engine::Current().FocusChanged.Unsubscribe(*this);
                if (HasUserAuthorizedPermission()) {
                    OnPermissionGranted();
                }
            }
        });
    } catch (const std::exception& error) {
        Log::Error("The notification settings could not be opened: {}", error.what());
    }
}

void NotificationSystem::Schedule() {
    if (_dbCanScheduleNotifications.GetValue()) {
        // A quit may follow a pause that has already scheduled, so the old reminders go first and
        // none is doubled.
        _config.Scheduling.CancelNotifications();
        if (HasUserAuthorizedPermission() && _inGameNotificationStatus.GetValue()) {
            _config.Scheduling.UpdateNotifications();
        }
    }
}

void NotificationSystem::OnPermissionGranted() {
    _dbCanScheduleNotifications.SetValue(true);
    SetNotificationPermission(true);
}

} // namespace velkit
