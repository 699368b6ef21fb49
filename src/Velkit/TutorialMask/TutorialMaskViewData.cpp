/*
 * Converts a node's position to canvas units and takes off the rise that TutorialMaskView::Show
 * adds back: a node at y 200 reports 150, and the hole opens at 200.
 */
#include "Velkit/TutorialMask/TutorialMaskViewData.h"

#include "engine/ui/Canvas.h"

namespace velkit {

Vec2 ITutorialMaskView::CentredOn(Node& node) {
    return Vec2(ui::Canvas::Of(node)->ToLocal(node.Position())) - Vec2(0, HoleRise);
}

} // namespace velkit
