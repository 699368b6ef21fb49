#include "Velkit/Gameplay/GameplayTutorialSystem.h"

namespace velkit {

bool GameplayTutorialSystem::IsTutorialLevel() const {
    // TODO(GameplayTutorial)
    return false;
}

void GameplayTutorialSystem::OnStepCompleted() {
    // TODO(GameplayTutorial)
}

} // namespace velkit
