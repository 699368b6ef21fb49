#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// The mechanic that a level introduces; `Normal` is none.
NAMED_ENUM(MechanicTypes, Normal, TwinArrows, BombArrow, BidirectionalArrow, Tunnel, GoldenArrow, ArrowBlock,
           DoubleLayerBlock, FrozenBlock, StripedBlock, LockedBlock);

} // namespace velkit
