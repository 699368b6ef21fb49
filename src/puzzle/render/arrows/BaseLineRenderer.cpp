/*
 * Records which mechanic and behaviour a line was set up for, and reads single points with a range
 * check.
 */
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {

void BaseLineRenderer::Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    _mechanicType = mechanicType;
    _behaviourType = arrowBehaviour;
    SetColor(colors::White);
}

Vec3 BaseLineRenderer::GetPosition(int index) const {
    const auto positions = GetPositions();
    // With three points, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || index >= std::ssize(positions)) {
        throw ArgumentError(fmt::format("The line has no point {}.", index));
    }
    return positions[index];
}

} // namespace puzzle
