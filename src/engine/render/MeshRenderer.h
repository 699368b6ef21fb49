#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh, which many renderers may share.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}, Material material = {})
        : _mesh(std::move(mesh)), _material(material) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    /// Call it again after changing the mesh, which must have its bounds recalculated.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    void SetMesh(Mesh mesh) { SetMesh(std::make_shared<const Mesh>(std::move(mesh))); }
    /// Puts off the work of making the mesh until it is next drawn, which in a game without a window is never.
    void BuildWhenDrawn(const Object& owner, Action build);

    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { SetAndRedraw(_material, material); }
    void SetTexture(Sprite texture) { SetAndRedraw(_material.Texture, texture); }
    void SetEmissionTexture(Sprite texture) { SetAndRedraw(_material.EmissionTexture, texture); }
    void SetTextureOffset(Vec2 offset) { SetAndRedraw(_material.TextureOffset, offset); }

    void Draw(DrawList& list) override;
    size_t BatchKey() const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    Material _material;
    Action _build;
};

} // namespace engine
