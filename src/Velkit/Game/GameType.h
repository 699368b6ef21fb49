#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// A value's name is also the name of the game's scene, and of the node that carries its controller.
NAMED_ENUM(GameType, None, TestGame, Quivarn);

} // namespace velkit
