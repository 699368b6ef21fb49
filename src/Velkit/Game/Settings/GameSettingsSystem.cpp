#include "Velkit/Game/Settings/GameSettingsSystem.h"

namespace velkit {

void GameSettingsSystem::ShowSettingsView() {
    // TODO(Settings)
}

void GameSettingsSystem::HideSettingsView() {
    // TODO(Settings)
}

} // namespace velkit
