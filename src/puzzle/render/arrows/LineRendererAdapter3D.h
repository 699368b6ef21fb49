/*
 * Presents a pipe renderer as an arrow's line and keeps nothing but a reference to it: points and
 * radius live in its path and mesh settings, tint and material in its mesh renderer. Start and end
 * width are therefore one value. The setters for points and width ask for a rebuild through
 * `TryToUpdateMesh`, while a write through `PathData` or `PipeMeshSettings` changes data only.
 */
#pragma once

#include "LineRenderer3D/LineRenderer3D.h"
#include "puzzle/config/ArrowRendererConfigs.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {

using Ostrel::LineRenderer3D::LineRenderer3D;

/// An arrow's line as a pipe. Its width is the pipe's radius, and its node must lie at the world's origin.
class LineRendererAdapter3D final : public BaseLineRenderer {
public:
    explicit LineRendererAdapter3D(LineRenderer3D& lineRenderer3D) : _lineRenderer3D(lineRenderer3D) {}

    ArrowType Type() const override { return ArrowType::ThreeD; }
    const LineRenderer3DConfig& Config() const override;
    void Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;

    // Although the method is const, the reference it gives can be written through, and
    // `SetPositions` relies on that.
    auto& PathData() const { return _lineRenderer3D->pathData; }
    auto& PipeMeshSettings() const { return _lineRenderer3D->pipeMeshSettings; }
    float Radius() const { return PipeMeshSettings().radius; }
    /// Does not rebuild.
    void SetRadius(float radius) { PipeMeshSettings().radius = radius; }

    float StartWidth() const override { return Radius(); }
    void SetStartWidth(float width) override;
    float EndWidth() const override { return Radius(); }
    // The last width set holds for the whole pipe: start 0.3 and then end 0.2 leaves both at 0.2,
    // which is a pipe 0.4 across.
    void SetEndWidth(float width) override { SetStartWidth(width); }

    std::span<const Vec3> GetPositions() const override { return PathData().positions; }
    void SetPositions(std::span<const Vec3> positions, float simplificationTolerance) override;
    std::size_t Simplify(std::span<const Vec3> positions, float simplificationTolerance,
                         std::vector<Vec3>& kept) const override;
    /// The count follows the points.
    void SetPositionsCount(int count) override {}

    void ChangeMaterial(const Material& material) override;
    void SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    void ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    Color GetColor() const override { return Surface().Tint(); }
    void SetColor(Color color) override { Surface().SetTint(color); }

private:
    MeshRenderer& Surface() const { return _lineRenderer3D->GetMeshRenderer(); }
    void TryToUpdateMesh();

    Ref<LineRenderer3D> _lineRenderer3D;
};

} // namespace puzzle
