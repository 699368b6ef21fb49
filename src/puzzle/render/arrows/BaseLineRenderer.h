#pragma once

#include "engine/render/Material.h"
#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowType.h"

namespace puzzle {

struct LineRendererConfig;

/// The line through which an arrow draws its body or its guide. Points are in world space.
class BaseLineRenderer : public Component {
public:
    virtual ArrowType Type() const = 0;
    virtual const LineRendererConfig& Config() const = 0;
    virtual void Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour);
    virtual void ApplyRendererSettings() {}

    ArrowMechanicType MechanicType() const { return _mechanicType; }
    ArrowBehaviour BehaviourType() const { return _behaviourType; }

    virtual float StartWidth() const = 0;
    virtual void SetStartWidth(float width) = 0;
    virtual float EndWidth() const = 0;
    virtual void SetEndWidth(float width) = 0;

    /// Valid until the points are next set.
    virtual std::span<const Vec3> GetPositions() const = 0;
    /// With a tolerance above 0, points that hardly change the line's shape are dropped.
    virtual void SetPositions(std::span<const Vec3> positions, float simplificationTolerance) = 0;
    /// As `SetPositions` at no tolerance, from a caller that knows the first `leadingAsBefore` of them to be bit for
    /// bit those it last set through this call. A line that would compare them may trust the count, but only as long as
    /// nothing else has changed its points since.
    virtual void SetPositionsLeadingAsBefore(std::span<const Vec3> positions, std::size_t leadingAsBefore) {
        SetPositions(positions, 0);
    }
    /// The points that `SetPositions` would keep at this tolerance, written over `kept` without setting them.
    /// Returns how many of them lead `kept` as they did before, bit for bit.
    virtual std::size_t Simplify(std::span<const Vec3> positions, float simplificationTolerance,
                                 std::vector<Vec3>& kept) const = 0;
    virtual void SetPositionsCount(int count) = 0;
    int PositionsCount() const { return static_cast<int>(GetPositions().size()); }
    /// Throws for an index that the line does not have.
    Vec3 GetPosition(int index) const;

    void SetActive(bool active) { GetNode().SetActive(active); }
    /// Also turns the line white, so that the material shows as it is.
    virtual void ChangeMaterial(const Material& material) = 0;
    virtual void SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) = 0;
    virtual void ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

private:
    ArrowMechanicType _mechanicType = ArrowMechanicType::Simple;
    ArrowBehaviour _behaviourType = ArrowBehaviour::None;
};

} // namespace puzzle
