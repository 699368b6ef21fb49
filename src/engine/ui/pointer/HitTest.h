#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine::ui {

class Button;
class Node;

// Points are screen pixels from the bottom left corner.

/// The node that a touch at this point would land on, or null when it would reach the game.
Node* HitTest(Vec2 point);

/// Whether a finger's press began on the UI. For a finger that is not down, whether the primary
/// pointer is over it now.
bool IsPointerOverUi(int fingerId);

/// The button that a press on this node goes to: itself or its nearest such ancestor, or null.
Button* ButtonOf(Node& node);

/// Where the middle of the node is on screen.
Vec2 ScreenCentreOf(Node& node);

/// A point at which a touch reaches the node, its middle if possible. None when it is hidden, off
/// screen or covered; `HitTest(ScreenCentreOf(node))` then tells by what.
std::optional<Vec2> FindTapPoint(Node& node);

/// Every shown button, covered or not, from the bottom of the picture to its top.
std::vector<Button*> ShownButtons();

/// Those of them that a tap would reach and that would answer it.
std::vector<Button*> TappableButtons();

} // namespace engine::ui
