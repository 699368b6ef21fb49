#pragma once

#include "Velkit/Kit.h"

/// The arrow puzzle. It speaks the kit's and the engine's vocabulary unqualified.
namespace puzzle {
using namespace velkit;
} // namespace puzzle
