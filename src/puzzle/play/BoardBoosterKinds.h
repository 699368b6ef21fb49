#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

class Arrow;
class BoardBoosters;

/// What the board does with one kind of booster. A kind that the kit offers and that has no entry here would be
/// bought and armed, and then never reach the board.
struct BoardBoosterKind {
    BoosterType Type = BoosterType::None;
    /// Starts a use from the booster bar. None for the eraser, which the next tap on an arrow places.
    void (BoardBoosters::*Apply)() = nullptr;
    /// Whether one body takes the booster; an arrow takes it when every body does. None: no arrow takes it.
    bool (Arrow::*BodyTakes)() const = nullptr;
    /// The kit applies it on its own and the board has no part in it, as with the time freeze.
    bool IsKitsOwn = false;
};

/// The entry for the kind, or null when the board knows nothing of it.
const BoardBoosterKind* FindBoardBoosterKind(BoosterType type);

} // namespace puzzle
