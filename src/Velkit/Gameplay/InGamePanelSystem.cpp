#include "Velkit/Gameplay/InGamePanelSystem.h"

namespace velkit {

void InGamePanelSystem::ShowInGameView() {
    // TODO(InGamePanel)
}

void InGamePanelSystem::HideInGameView() {
    // TODO(InGamePanel)
}

} // namespace velkit
