/*
 * Tests rays against boxes, capsules and triangle meshes and finds the nearest hit. Enabling a
 * collider puts it on a shared list, which Raycast walks, moving the ray into each node's space
 * before asking the shape for a distance. The moved direction is not made unit length again, so a
 * distance counted in its lengths means the same in both spaces and hits on differently scaled
 * nodes compare directly.
 */
#include "engine/render/Collider.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

#include <limits>

namespace engine {
namespace {

constexpr float Parallel = 1e-12f;

struct EnabledColliders {
    std::vector<Collider*> All;
};

// Drops a negative distance, which lies behind the ray's start. On a tie the earlier one stays.
void KeepNearer(std::optional<float>& nearest, std::optional<float> distance) {
    if (distance && *distance >= 0 && (!nearest || *distance < *nearest)) {
        nearest = distance;
    }
}

/// Where a ray enters a sphere about the origin.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    // Solves a*t*t + 2*b*t + c = 0 for the smaller root. From z = -3 along +z at radius 1, a = 1
    // and b = -3, so the discriminant is 9 - 8 = 1 and the entry (3 - 1) / 1 = 2.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    return a < Parallel || discriminant < 0 ? std::nullopt : std::optional((-b - std::sqrt(discriminant)) / a);
}

std::optional<float> EnterTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // Only a face turned against the ray counts. A triangle without area has a zero normal and
    // fails here too, before anything is normalized.
    const auto distance =
        glm::dot(normal, ray.Direction) < 0 ? ray.DistanceToPlane(a, glm::normalize(normal)) : std::nullopt;
    const auto isInside = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, ray.At(*distance) - from), normal) >= 0;
    };
    return distance && isInside(a, b) && isInside(b, c) && isInside(c, a) ? distance : std::nullopt;
}

} // namespace

void Collider::OnEnable() {
    AppLocal<EnabledColliders>().All.push_back(this);
}

void Collider::OnDisable() {
    std::erase(AppLocal<EnabledColliders>().All, this);
}

// Narrows one interval by each axis in turn. For a unit box at the origin and a ray from z = -3
// along +z, the middle is 3 and the reach 0.5, so it enters at 2.5. A ray that starts inside has a
// negative entry and misses.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = Center[axis] - ray.Origin[axis];
        const float half = std::abs(Size[axis]) / 2;
        if (std::abs(ray.Direction[axis]) > Parallel) {
            const float middle = toCenter / ray.Direction[axis];
            const float reach = half / std::abs(ray.Direction[axis]);
            enter = std::max(enter, middle - reach);
            leave = std::min(leave, middle + reach);
        } else if (std::abs(toCenter) > half) {
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
    const Vec3 end(0, 0, std::max(Height / 2 - Radius, 0.0f));
    const Vec3 flatten(1, 1, 0);
    std::optional<float> nearest;
    // Without z the side is a circle. A ray along z has no flat direction left, so only the round
    // ends can answer.
    const auto side = EnterSphere(ray.Origin * flatten, ray.Direction * flatten, Radius);
    if (side && std::abs(ray.At(*side).z) <= end.z) {
        KeepNearer(nearest, side);
    }
    KeepNearer(nearest, EnterSphere(ray.Origin - end, ray.Direction, Radius));
    KeepNearer(nearest, EnterSphere(ray.Origin + end, ray.Direction, Radius));
    return nearest;
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    if (!Shape || Shape->Shape != Mesh::Topology::Triangles) {
        return std::nullopt;
    }
    const auto corner = [&](size_t i) { return Shape->Vertices.at(Shape->Indices[i]); };
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < Shape->Indices.size(); i += 3) {
        KeepNearer(nearest, EnterTriangle(ray, corner(i), corner(i + 1), corner(i + 2)));
    }
    return nearest;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> hit;
    for (Collider* collider : AppLocal<EnabledColliders>().All) {
        const Mat4& world = collider->GetNode().WorldMatrix();
        // A node scaled to nothing has no inverse to take the ray through.
        if (!(MaskOf(collider->GetNode().Layer()) & layers) || glm::determinant(world) == 0) {
            continue;
        }
        const Mat4 toLocal = glm::inverse(world);
        const auto distance = collider->Intersect({toLocal * Vec4(ray.Origin, 1), toLocal * Vec4(ray.Direction, 0)});
        if (distance && *distance <= (hit ? hit->Distance : maxDistance)) {
            hit = {collider, ray.At(*distance), *distance};
        }
    }
    return hit;
}

} // namespace engine
