#pragma once

#include "Velkit/Theme/IThemeState.h"
#include "engine/tween/Tween.h"
#include "puzzle/config/TunnelConfig.h"

namespace engine {
class Animator;
class MeshRenderer;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace puzzle {

/// The picture of a tunnel: a pipe, its shadow and the number of arrows it lets through.
class TunnelMesh : public Component, public IThemeState {
public:
    static constexpr const char* BupAnimationClip = "Bup";
    static constexpr const char* BupReverseAnimationClip = "BupReverse";
    static constexpr const char* WrongHitImpactAnimationClip = "WrongHitImpact";

    void Initialize(const TunnelTextSettings& textSettings, int capacity,
                    const TunnelTransformSettings& transformSettings);
    void UpdatePosition(const TunnelTransformSettings& transformSettings);
    void UpdateCapacityCount(int capacity);
    void DestroyTunnelMesh() { GetNode().Destroy(); }

    /// A bulge runs through the pipe, away from the `BupAnimationPoint`.
    void PlayBupAnimation();
    void PlayReverseBupAnimation();
    void PlayWrongHitImpactAnimation();
    void PlayBupTextAnimation();

    void ApplyTheme(ThemeType theme) override;

    Ref<Animator> TunnelAnimator;
    Ref<Node> MeshTransform;
    std::vector<Ref<MeshRenderer>> PipeRenderers;
    Ref<SpriteRenderer> TunnelShadow;
    /// The number stays upright however the pipe is turned, over the point of it that the anchor marks.
    Ref<Node> Badge;
    Ref<Node> BadgeAnchor;
    Ref<WorldText> CapacityText;
    Ref<Node> BupAnimationPoint;
    Ref<Node> ReverseBupAnimationPoint;

private:
    void OnEnable() override;
    void OnDisable() override;

    TunnelTextSettings _tunnelTextSettings;
    Tween _scaleTween;
};

// The templates, in TunnelMeshLayout.cpp.
TunnelMesh& CreateElbowTunnelMesh(Node& parent);
TunnelMesh& CreateUShapeTunnelMesh(Node& parent);

} // namespace puzzle
