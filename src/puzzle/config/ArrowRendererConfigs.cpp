/*
 * Chooses how an arrow's body is drawn from its behaviour and its mechanic. Zap is the one
 * behaviour with settings of its own, and where both could decide, for material and thickness, the
 * behaviour is asked first and the mechanic only when it gives no answer.
 */
#include "puzzle/config/ArrowRendererConfigs.h"

#include "Velkit/Theme/ThemeSystem.h"

namespace puzzle {

float LineRendererConfig::GetHitBupOutWidth(ArrowBehaviour arrowBehaviour) const {
    return arrowBehaviour == ArrowBehaviour::Zap ? ZapArrowHitBupOutWidth : HitBupOutWidth;
}

Vec3 LineRendererConfig::GetArrowHeadHitMaxSize(ArrowBehaviour arrowBehaviour) const {
    return arrowBehaviour == ArrowBehaviour::Zap ? ZapHitArrowHeadMaxSize : HitArrowHeadMaxSize;
}

Material LineRenderer3DConfig::GetDefaultMaterial(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) const {
    if (const auto material = GetBehaviourMaterial(arrowBehaviour)) {
        return *material;
    }
    switch (mechanicType) {
    case ArrowMechanicType::Bidirectional:
        // A mechanic's material that was left out falls back to the plain one; the thicknesses
        // have no such fallback.
        return BidirectionalMaterial.value_or(DefaultMaterial);
    case ArrowMechanicType::Bomb:
        return BombMaterial.value_or(DefaultMaterial);
    case ArrowMechanicType::Golden:
        return GoldenMaterial.value_or(DefaultMaterial);
    default:
        return DefaultMaterial;
    }
}

std::optional<Material> LineRenderer3DConfig::GetBehaviourMaterial(ArrowBehaviour arrowBehaviour) const {
    if (arrowBehaviour != ArrowBehaviour::Zap) {
        return std::nullopt;
    }
    // Read from the current theme on each call, so a caller that keeps the result must ask again
    // after a theme change.
    return CurrentThemeData().GameProperties.ZapArrowMaterial;
}

float LineRenderer3DConfig::GetArrowThickness(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) const {
    // The marker -1 passes the choice on: a Zap arrow that is also a bomb then gets
    // BombArrowThickness. A thickness of 0 is not the marker and is returned as it is.
    if (const float thickness = GetBehaviourThickness(arrowBehaviour); !Approximately(thickness, NoThickness)) {
        return thickness;
    }
    switch (mechanicType) {
    case ArrowMechanicType::Bidirectional:
        return BidirectionalArrowThickness;
    case ArrowMechanicType::Bomb:
        return BombArrowThickness;
    case ArrowMechanicType::Golden:
        return GoldenArrowThickness;
    default:
        return ArrowDefaultThickness;
    }
}

float LineRenderer3DConfig::GetBehaviourThickness(ArrowBehaviour arrowBehaviour) const {
    return arrowBehaviour == ArrowBehaviour::Zap ? ZapArrowThickness : NoThickness;
}

int LineRenderer3DConfig::GetLayer(ArrowBehaviour arrowBehaviour) const {
    return arrowBehaviour == ArrowBehaviour::Zap ? ZapArrowLayer : 0;
}

PipeMeshData LineRenderer3DConfig::GetPipeMeshData(ArrowBehaviour arrowBehaviour) const {
    return arrowBehaviour == ArrowBehaviour::Zap ? ZapArrowPipeMesh : DefaultArrowPipeMesh;
}

} // namespace puzzle
