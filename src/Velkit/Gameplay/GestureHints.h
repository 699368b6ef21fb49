#pragma once

#include "Velkit/Gameplay/TutorialData.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace widgets {

/// A hand whose fingertip is at the node's own position.
ui::Node& PointingHand(Node& parent, float size = 280);
/// Covers `parent` with a hand that makes the gesture again and again, and a line that names it.
/// It takes no touches, and is hidden at first.
ui::Node& GestureHint(Node& parent, const TutorialData& data);

} // namespace widgets

} // namespace velkit
