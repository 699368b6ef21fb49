#include "Velkit/Meta/BaseMeta.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"

namespace velkit {

void BaseMeta::PlayButtonClicked() {
    // TODO(Meta)
    Systems().GameSystem().LoadGame();
}

void BaseMeta::UpdateVisualsForJumptoLevel() {
    // TODO(Meta)
}

} // namespace velkit
