/*
 * Presents a stroke renderer as an arrow's line, mostly by passing calls straight through. Start
 * and end width are separate values, and the point count can be set directly. Besides the renderer
 * it keeps one revision number, which `SetPositionsLeadingAsBefore` reads and replaces to tie a
 * caller's count to the points it was counted from.
 */
#pragma once

#include "engine/render/LineRenderer.h"
#include "puzzle/config/ArrowRendererConfigs.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {

/// An arrow's line as a flat stroke.
class LineRendererAdapterSimple final : public BaseLineRenderer {
public:
    explicit LineRendererAdapterSimple(LineRenderer& lineRenderer) : _lineRenderer(lineRenderer) {}

    ArrowType Type() const override { return ArrowType::Simple; }
    const LineRendererSimpleConfig& Config() const override;
    void ApplyRendererSettings() override;

    float StartWidth() const override { return _lineRenderer->StartWidth(); }
    void SetStartWidth(float width) override { _lineRenderer->SetStartWidth(width); }
    float EndWidth() const override { return _lineRenderer->EndWidth(); }
    void SetEndWidth(float width) override { _lineRenderer->SetEndWidth(width); }

    // Shows the renderer's own points, so after a `SetPositions` with a tolerance it holds those
    // that were kept, not those passed in.
    std::span<const Vec3> GetPositions() const override { return _lineRenderer->Points(); }
    void SetPositions(std::span<const Vec3> positions, float simplificationTolerance) override;
    // The base version drops the count and sets every point; this one passes the count on.
    void SetPositionsLeadingAsBefore(std::span<const Vec3> positions, std::size_t leadingAsBefore) override;
    std::size_t Simplify(std::span<const Vec3> positions, float simplificationTolerance,
                         std::vector<Vec3>& kept) const override;
    void SetPositionsCount(int count) override { _lineRenderer->SetPointCount(count); }

    void ChangeMaterial(const Material& material) override;
    void SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    // A change of theme leaves material and tint as they are until a caller sets them.
    void ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override {}
    Color GetColor() const override { return _lineRenderer->Tint(); }
    void SetColor(Color color) override { _lineRenderer->SetTint(color); }

private:
    Ref<LineRenderer> _lineRenderer;
    /// What the points were left at when they were last set with a count, which the line trusts the next count for.
    uint32_t _leadingPointsRevision = 0;
};

} // namespace puzzle
