#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The game scene's hold on the backdrop of the board.
class GameBackgroundRefs : public Component {
    // TODO(GameBackground): the backdrop's renderer.
};

} // namespace velkit
