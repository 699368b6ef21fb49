/*
 * Hands an arrow's line to a flat stroke renderer, which holds the points, widths and tint. Points
 * can be set whole, thinned after setting, or set with a count of unchanged leading points, for
 * which a revision number travels along. The config decides the ends and the material.
 */
#include "puzzle/render/arrows/LineRendererAdapterSimple.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "engine/render/Simplify.h"

namespace puzzle {

const LineRendererSimpleConfig& LineRendererAdapterSimple::Config() const {
    return Configs::GameConfigs().ArrowRendererConfigs().LineRendererSimple;
}

void LineRendererAdapterSimple::ApplyRendererSettings() {
    // The stroke's outline is cut exactly for each pixel, so the counts only choose between round and square ends.
    const LineRendererSimpleConfig& config = Config();
    // Corner vertices stand in when no caps are configured: caps 0 and corners 4 give round ends,
    // both 0 give square ones.
    const int capVertices = config.CapVertices > 0 ? config.CapVertices : config.CornerVertices;
    _lineRenderer->SetRoundCaps(capVertices > 0);
}

// Leaves `_leadingPointsRevision` alone, so it still names the state after the last counted call.
void LineRendererAdapterSimple::SetPositions(std::span<const Vec3> positions, float simplificationTolerance) {
    _lineRenderer->SetPoints(positions);
    if (simplificationTolerance > 0) {
        _lineRenderer->Simplify(simplificationTolerance);
    }
}

void LineRendererAdapterSimple::SetPositionsLeadingAsBefore(std::span<const Vec3> positions,
                                                            std::size_t leadingAsBefore) {
    // Passes the revision kept from the last call here and stores the new one. Without the store,
    // the next count would be paired with an outdated state.
    _leadingPointsRevision = _lineRenderer->SetPoints(positions, {leadingAsBefore, _leadingPointsRevision});
}

std::size_t LineRendererAdapterSimple::Simplify(std::span<const Vec3> positions, float simplificationTolerance,
                                                std::vector<Vec3>& kept) const {
    if (simplificationTolerance > 0) {
        return engine::Simplify(positions, simplificationTolerance, kept);
    }
    engine::PointWriter writer(kept);
    writer.Write(positions);
    return writer.Finish();
}

void LineRendererAdapterSimple::ChangeMaterial(const Material& material) {
    _lineRenderer->SetMaterial(material);
    SetColor(colors::White);
}

void LineRendererAdapterSimple::SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    _lineRenderer->SetMaterial(Config().DefaultMaterial);
}

} // namespace puzzle
