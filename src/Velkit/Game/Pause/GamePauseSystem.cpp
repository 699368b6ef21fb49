#include "Velkit/Game/Pause/GamePauseSystem.h"

namespace velkit {

void GamePauseSystem::Initialize() {
    // TODO(Pause)
}

void GamePauseSystem::ShowPauseView() {
    // TODO(Pause)
}

void GamePauseSystem::HidePauseView(bool /*resume*/) {
    // TODO(Pause)
}

} // namespace velkit
