/*
 * Registers renderers with the stage while they are enabled, and supplies default sorting points
 * and batch keys.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

Vec3 Renderer::SortingPosition() const {
    return GetNode().Position();
}

void Renderer::OnEnable() {
    Stage::Get().Add(*this);
}

void Renderer::OnDisable() {
    Stage::Get().Remove(*this);
}

size_t Renderer::BatchKeyFor(Shading kind, Sprite picture) {
    // The kind outranks the picture, and a low part of 0 means no picture: kind 2 with Index 4
    // gives 2 << 24 | 5.
    return static_cast<size_t>(kind) << 24 | (picture ? picture.Art()->Index + 1 : 0);
}

float Renderer::LargestScale(const Mat4& transform) {
    return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

} // namespace engine
