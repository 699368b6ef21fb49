#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

struct Ray {
    Vec3 Origin;
    Vec3 Direction = axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }

    /// How far along the ray a plane lies; nothing when it is parallel or behind.
    std::optional<float> DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const {
        const float approach = glm::dot(Direction, normal);
        const float distance = glm::abs(approach) < 1e-6f ? -1 : glm::dot(pointOnPlane - Origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace engine
