#pragma once

#include "LineRenderer3D/CapsuleColliderGenerator.h"
#include "LineRenderer3D/PipeMeshGenerator.h"
#include "LineRenderer3D/PipeMeshGeneratorFlat.h"
#include "engine/render/MeshRenderer.h"

namespace Ostrel::LineRenderer3D {

/// A tube along a path. It is rebuilt only when its owner asks.
class LineRenderer3D final : public Component {
public:
    enum class PipeType { Smooth, Flat };
    enum class CapType { Smooth, Flat };
    enum class ColliderType { None, CapsuleCollider, MeshCollider };

    /// Rebuilds the mesh and the colliders. With fewer than two distinct points, the last mesh stays.
    void UpdateMesh();
    /// Takes the values without rebuilding.
    void UpdatePipeMeshSettings(PipeMeshData data);
    /// The renderer on the tube's own node, for its material and colour.
    MeshRenderer& GetMeshRenderer();

    PathData pathData;
    PipeMeshSettings pipeMeshSettings;
    PipeType pipeType = PipeType::Flat;
    /// A flat-shaded tube always has flat caps.
    CapType capType = CapType::Flat;
    ColliderType colliderType = ColliderType::None;
    bool generateOnAwake = true;
    /// The tube is rebuilt often, so its mesh keeps its memory when it shrinks.
    bool markDynamic = false;

private:
    void OnCreate() override;
    void Generate();
    void Upload();
    void UpdateColliders();

    std::shared_ptr<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    MeshData meshData;
    PipeMeshGenerator smoothPipeGenerator;
    PipeMeshGeneratorFlat flatPipeGenerator;
    CapsuleColliderGenerator capsuleColliderGenerator;
};

} // namespace Ostrel::LineRenderer3D
