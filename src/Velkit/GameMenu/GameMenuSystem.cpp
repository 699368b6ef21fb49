#include "Velkit/GameMenu/GameMenuSystem.h"

namespace velkit {

void GameMenuSystem::ShowMarket() {
    // TODO(GameMenu)
}

void GameMenuSystem::ShowMarketNotification() {
    // TODO(GameMenu)
}

void GameMenuSystem::SetBlockerState(bool /*state*/) {
    // TODO(GameMenu)
}

void GameMenuSystem::MoveIn() {
    // TODO(GameMenu)
}

void GameMenuSystem::MoveOut() {
    // TODO(GameMenu)
}

void GameMenuSystem::ForceMoveOut() {
    // TODO(GameMenu)
}

void GameMenuSystem::MoveOutPlayButton() {
    // TODO(GameMenu)
}

} // namespace velkit
