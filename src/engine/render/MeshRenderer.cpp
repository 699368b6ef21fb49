/*
 * Draws a shared mesh with its material when its bounding sphere is in view, first running a build
 * that was put off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    Engine::RequestRedraw();
}

void MeshRenderer::BuildWhenDrawn(const Object& owner, Action build) {
    _build = Bind(owner, std::move(build));
    Engine::RequestRedraw();
}

void MeshRenderer::Draw(DrawList& list) {
    // Comes before the null check, so that the build can supply the mesh.
    InvokeOnce(_build);
    if (!_mesh) {
        return;
    }
    const Mat4& world = GetNode().WorldMatrix();
    const float scale = LargestScale(world);
    // Half the box's diagonal reaches its corners at any turn: a size of (2, 2, 1) at scale 2
    // gives 3.
    const float radius = glm::length(_mesh->Extent.Size()) / 2 * scale;
    // A mesh whose bounds were never calculated is drawn wherever it is.
    if (scale > 0 && (radius == 0 || list.View().Sees(GetNode().ToWorld(_mesh->Extent.Center()), radius))) {
        list.SetTransform(world);
        list.DrawMesh(*_mesh, _material, Tint());
    }
}

size_t MeshRenderer::BatchKey() const {
    return BatchKeyFor(_material.Lit ? Shading::Lit : Shading::Solid, _material.Texture);
}

} // namespace engine
