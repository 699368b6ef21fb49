#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// What the game did with level data that it could not play as it stands: it left a flawed piece (an arrow or a
/// tunnel) out, stood a board of one arrow in for a level with none to play, or, when the first catalogue, on which it
/// falls back, could not be played, refused to start.
NAMED_ENUM(LevelRepair, PieceLeftOut, StandIn, FirstCatalogueRefused);

/// Counts one, besides what the log says of it.
void NoteLevelRepair(LevelRepair repair);
/// How many of these this run of the game has made. A tool that judges damaged levels reads this, not the log, whose
/// wording is free to change.
int LevelRepairCount(LevelRepair repair);

} // namespace velkit
