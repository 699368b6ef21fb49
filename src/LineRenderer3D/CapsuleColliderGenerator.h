#pragma once

#include "LineRenderer3D/PathData.h"
#include "LineRenderer3D/PipeMeshSettings.h"
#include "engine/render/Collider.h"

namespace Ostrel::LineRenderer3D {

/// Covers each segment of a path with a capsule, reusing the capsules of earlier builds.
class CapsuleColliderGenerator {
public:
    void UpdateCollider(Node& lineTransform, const PathData& pathData, const PipeMeshSettings& pipeMeshSettings);
    void DisableCollider();

private:
    Ref<Node> colliderContainer;
    std::vector<Ref<CapsuleCollider>> colliders;
};

} // namespace Ostrel::LineRenderer3D
