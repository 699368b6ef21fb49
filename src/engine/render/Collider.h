#pragma once

#include "engine/render/Layers.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape that rays can hit while it is enabled. It is given in its node's units.
class Collider : public Component {
public:
    /// How far along a ray in the node's space the shape is entered, in lengths of the ray's direction.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}) : Size(size) {}

    std::optional<float> Intersect(const Ray& ray) const override;

    Vec3 Center;
    Vec3 Size;
};

/// Lies along z. The height includes both round ends.
class CapsuleCollider final : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;

    float Radius = 0.5f;
    float Height = 2;
};

class MeshCollider final : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;

    std::shared_ptr<const Mesh> Shape;
};

struct RayHit {
    Ref<Collider> Target;
    Vec3 Point;
    float Distance = 0;
};

/// The nearest collider on the given layers that the ray enters.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = AllLayers);

} // namespace engine
