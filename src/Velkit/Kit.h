#pragma once

#include "engine/Core.h"

/// The game kit: everything around the puzzle. It speaks the engine's vocabulary unqualified.
namespace velkit {
using namespace engine;
} // namespace velkit
