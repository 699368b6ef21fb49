/*
 * Drives a pipe mesh from an arrow's points. Setting points or width writes into the pipe
 * renderer's own data and then asks for a rebuild, which the mesh renderer runs through a callback
 * when it draws. Thickness, layer, pipe settings and material come from the shared config, chosen
 * by mechanic and behaviour.
 */
#include "puzzle/render/arrows/LineRendererAdapter3D.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "engine/render/Simplify.h"
#include "puzzle/render/arrows/MeshSimplifier.h"

namespace puzzle {
namespace {

/// A straight stub whose squared length is no more than this keeps the mesh it had.
constexpr float ShortestStubSquared = 0.1f;

} // namespace

const LineRenderer3DConfig& LineRendererAdapter3D::Config() const {
    return Configs::GameConfigs().ArrowRendererConfigs().LineRenderer3D;
}

void LineRendererAdapter3D::Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    SetMaterialByType(mechanicType, arrowBehaviour);
    _lineRenderer3D->UpdatePipeMeshSettings(Config().GetPipeMeshData(arrowBehaviour));
    // Comes after the pipe settings, so whatever radius they carry, the configured thickness is
    // the one that stays.
    SetStartWidth(Config().GetArrowThickness(mechanicType, arrowBehaviour));
    GetNode().SetLayer(Config().GetLayer(arrowBehaviour));
    // The base call turns the tint white, so the material chosen above shows as it is.
    BaseLineRenderer::Initialize(mechanicType, arrowBehaviour);
}

void LineRendererAdapter3D::SetStartWidth(float width) {
    SetRadius(width);
    TryToUpdateMesh();
}

void LineRendererAdapter3D::SetPositions(std::span<const Vec3> positions, float simplificationTolerance) {
    // The new vector is complete before the old path is replaced, so a span over the current path
    // may be passed in.
    PathData().positions = simplificationTolerance > 0
                               ? MeshSimplifier::SimplifyPositions(positions, simplificationTolerance)
                               : std::vector(positions.begin(), positions.end());
    TryToUpdateMesh();
}

std::size_t LineRendererAdapter3D::Simplify(std::span<const Vec3> positions, float simplificationTolerance,
                                            std::vector<Vec3>& kept) const {
    // The returned count is measured against what `kept` held on entry, so hand in the same vector
    // from call to call.
    engine::PointWriter writer(kept);
    if (simplificationTolerance > 0) {
        writer.Write(MeshSimplifier::SimplifyPositions(positions, simplificationTolerance));
    } else {
        writer.Write(positions);
    }
    return writer.Finish();
}

void LineRendererAdapter3D::TryToUpdateMesh() {
    const auto points = GetPositions();
    // A pipe needs two ends. With fewer points the path data has changed, but the mesh stays as it
    // was.
    if (points.size() < 2) {
        return;
    }
    // Two points 0.3 apart give 0.09 and ask for no rebuild; 0.4 apart give 0.16 and do. Three or
    // more points pass whatever their spacing.
    if (const Vec3 first = points[1] - points[0]; points.size() > 2 || glm::dot(first, first) > ShortestStubSquared) {
        // A moving body changes several times a frame; only its last shape is ever seen.
        Surface().BuildWhenDrawn(*this, [this] { _lineRenderer3D->UpdateMesh(); });
    }
}

void LineRendererAdapter3D::ChangeMaterial(const Material& material) {
    Surface().SetMaterial(material);
    SetColor(colors::White);
}

void LineRendererAdapter3D::SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    Surface().SetMaterial(Config().GetDefaultMaterial(mechanicType, arrowBehaviour));
}

void LineRendererAdapter3D::ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    SetMaterialByType(mechanicType, arrowBehaviour);
}

} // namespace puzzle
