/*
 * Asks the puzzle controller whether its level has failed; without a controller, false.
 */
#include "monkey/Play.h"

#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"

namespace monkey {

bool IsLevelLost() {
    const auto* game = puzzle::FindQuivarnController();
    return game && game->IsLevelFailed();
}

} // namespace monkey
