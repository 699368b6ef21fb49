/*
 * Routes each setting to the system that owns it, and keeps no switch state of its own. Changing
 * and reading go through two parallel switches, so a new setting type needs a case in both.
 */
#include "Velkit/Game/Settings/GameSettingsSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void GameSettingsSystem::ShowSettingsView() {
    Systems().UISystem().ShowView({Views::GameSettings});
}

void GameSettingsSystem::HideSettingsView() {
    Systems().UISystem().HideView(Views::GameSettings);
}

// No target value is passed, so a caller that wants a given state must compare GetCurrentSettings
// first.
void GameSettingsSystem::UpdateSettings(GameSettingsType settingType) {
    switch (settingType) {
    case GameSettingsType::Sound:
        return Systems().SoundSystem().ToggleSfx();
    case GameSettingsType::Music:
        return Systems().SoundSystem().ToggleMusic();
    case GameSettingsType::Haptic:
        return Systems().HapticSystem().ToggleHapticState();
    case GameSettingsType::Notifications:
        return;
    }
}

bool GameSettingsSystem::GetCurrentSettings(GameSettingsType settingType) const {
    switch (settingType) {
    case GameSettingsType::Sound:
        return Systems().SoundSystem().IsSoundEnabled();
    case GameSettingsType::Music:
        return Systems().SoundSystem().IsMusicEnabled();
    case GameSettingsType::Haptic:
        return Systems().HapticSystem().HatpicState();
    // Notifications end up here; NotificationToggle asks the notification system instead.
    default:
        return false;
    }
}

} // namespace velkit
