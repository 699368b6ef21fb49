/*
 * Lays one capsule over each path segment, under a container node made on first use. Capsules are
 * added when a path needs more and switched off when it needs fewer. DisableCollider hides the
 * container, and the next update shows it again.
 */
#include "LineRenderer3D/CapsuleColliderGenerator.h"

#include "engine/scene/Node.h"

namespace Ostrel::LineRenderer3D {

void CapsuleColliderGenerator::UpdateCollider(Node& lineTransform, const PathData& pathData,
                                              const PipeMeshSettings& pipeMeshSettings) {
    if (!colliderContainer) {
        colliderContainer = lineTransform.AddChild("Colliders");
        colliders.clear();
    }
    colliderContainer->SetActive(true);

    const std::size_t segments = pathData.lengths.size();
    while (colliders.size() < segments) {
        colliders.emplace_back(colliderContainer->AddChild("Capsule").Add<CapsuleCollider>());
    }
    for (std::size_t k = 0; k < segments; ++k) {
        CapsuleCollider& capsule = *colliders[k];
        capsule.Radius = pipeMeshSettings.radius;
        // Centred on the segment's midpoint, the extra height is shared by both ends: length 2 and
        // radius 0.5 give 2.5, a quarter more each way.
        capsule.Height = pathData.lengths[k] + pipeMeshSettings.radius;
        capsule.GetNode().SetLocalPosition((pathData.positions[k] + pathData.positions[k + 1]) / 2.0f);
        capsule.GetNode().SetLocalRotation(LookRotation(pathData.forwards[k]));
    }
    for (std::size_t k = 0; k < colliders.size(); ++k) {
        colliders[k]->GetNode().SetActive(k < segments);
    }
}

void CapsuleColliderGenerator::DisableCollider() {
    if (colliderContainer) {
        colliderContainer->SetActive(false);
    }
}

} // namespace Ostrel::LineRenderer3D
