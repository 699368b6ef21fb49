#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace puzzle {
class ArrowsController;
class BaseArrow;
} // namespace puzzle

// What a player could tap now. The probe reports it to a test at a real window, and the driver plays by it, so the
// two must agree. Points are screen pixels from the bottom left corner.

namespace app {

/// "View/Name", or "Parent/Name" for a button outside any view.
std::string ButtonLabel(const engine::Node& button);

/// Whether a finger there would reach the board: well inside the screen, and not on the interface.
bool IsInReach(engine::Vec2 point);

/// Where a point of the board is on screen.
engine::Vec2 ScreenPointOf(engine::Vec3 world);

/// The board, when a level is running and would take a tap now; null otherwise.
puzzle::ArrowsController* FindReadyBoard();

/// The arrows that stand still on the board, each once, by the id of its head.
std::vector<std::pair<int, puzzle::BaseArrow*>> StandingArrows(const puzzle::ArrowsController& board);

/// The free arrow at the end of the chain that blocks this one, which may be the arrow itself; none where the chain
/// runs in a circle or into an arrow that is on its way out.
std::optional<int> FindKeyTo(const puzzle::ArrowsController& board, int id);

/// The move that leads towards the bomb with the fewest moves left, as a player defuses them: the bomb itself once it
/// is free, or the key to it; none without a bomb that a move can reach.
std::optional<int> FindMoveTowardsBomb(const puzzle::ArrowsController& board);

} // namespace app
