#include "Velkit/Gameplay/GameBackgroundSystem.h"

#include "Velkit/Gameplay/GameBackgroundRefs.h"

namespace velkit {

void GameBackgroundSystem::InitializeRefs(GameBackgroundRefs& /*refs*/) {
    // TODO(GameBackground)
}

void GameBackgroundSystem::SetBGToDefault() {
    // TODO(GameBackground)
}

void GameBackgroundSystem::SetBGToSelectedState() {
    // TODO(GameBackground)
}

} // namespace velkit
