#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(GameSettingsType, Sound, Music, Haptic, Notifications);

struct GameSettingsConfigs {
    /// Opened when the consent form cannot be shown.
    std::string PrivacyPolicyURL;
    RECORD_FIELDS(PrivacyPolicyURL);
};

/// Opens the settings popup and flips its switches.
class GameSettingsSystem : public Object {
public:
    void ShowSettingsView();
    void HideSettingsView();
    /// Notifications have a switch of their own: here they read as off and do not change.
    void UpdateSettings(GameSettingsType settingType);
    bool GetCurrentSettings(GameSettingsType settingType) const;

    const velkit::GameSettingsConfigs& GameSettingsConfigs() const { return _configs; }

    /// The hidden button was tapped often enough.
    Signal<> DebugConsoleRequested;

private:
    velkit::GameSettingsConfigs _configs = LoadConfig<velkit::GameSettingsConfigs>("GameSettingsConfigs");
};

} // namespace velkit
