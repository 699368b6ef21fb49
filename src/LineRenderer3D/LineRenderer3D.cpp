/*
 * Turns a path into a mesh on the node. UpdateMesh refreshes the path data, lets one of two
 * generators fill the buffers, copies these into the mesh and then fits the colliders. The order
 * matters: generators and capsules read the refreshed segments, and the mesh collider takes the
 * mesh that Upload creates.
 */
#include "LineRenderer3D/LineRenderer3D.h"

#include "engine/Core.h"

namespace Ostrel::LineRenderer3D {

void LineRenderer3D::OnCreate() {
    if (generateOnAwake) {
        UpdateMesh();
    }
}

MeshRenderer& LineRenderer3D::GetMeshRenderer() {
    if (!meshRenderer) {
        meshRenderer = GetNode().GetOrAdd<MeshRenderer>();
    }
    return *meshRenderer;
}

// Radius and corner loops keep their values.
void LineRenderer3D::UpdatePipeMeshSettings(PipeMeshData data) {
    pipeMeshSettings.nVertexPerLoop = data.NVertexPerLoop;
    pipeMeshSettings.lengthToUV = data.LengthToUV;
}

void LineRenderer3D::UpdateMesh() {
    // The smooth generator divides by the vertex count less one, so a single vertex would divide
    // by zero. Zero corner loops are allowed and leave just the two end rings.
    if (pipeMeshSettings.nVertexPerLoop < 2 || pipeMeshSettings.nCornerLoops < 0) {
        throw ArgumentError("A pipe needs two vertices to a loop or more, and no negative count of corner loops.");
    }
    pathData.UpdateData();
    if (pathData.positions.size() < 2) {
        return;
    }
    Generate();
    Upload();
    UpdateColliders();
}

void LineRenderer3D::Generate() {
    // A flat pipe has flat ends whatever the cap type says.
    if (pipeType == PipeType::Flat) {
        flatPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
    } else if (capType == CapType::Smooth) {
        smoothPipeGenerator.CreateMeshSmoothEnded(pathData, meshData, pipeMeshSettings);
    } else {
        smoothPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
    }
}

void LineRenderer3D::Upload() {
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
    } else if (!markDynamic) {
        *mesh = {};
    }
    mesh->Vertices = meshData.vertices;
    mesh->Uvs = meshData.uvs;
    mesh->Indices = meshData.triangles;
    mesh->Normals = meshData.normals;
    mesh->RecalculateBounds();
    GetMeshRenderer().SetMesh(mesh);
}

void LineRenderer3D::UpdateColliders() {
    switch (colliderType) {
    case ColliderType::None:
        return;
    case ColliderType::CapsuleCollider:
        capsuleColliderGenerator.UpdateCollider(GetNode(), pathData, pipeMeshSettings);
        return;
    case ColliderType::MeshCollider:
        capsuleColliderGenerator.DisableCollider();
        // Upload refills the same Mesh object on each build, so the shape is assigned once.
        if (!GetNode().TryGet<MeshCollider>()) {
            GetNode().Add<MeshCollider>().Shape = mesh;
        }
        return;
    }
}

} // namespace Ostrel::LineRenderer3D
