/*
 * Keeps a tunnel's picture in step with its settings, capacity and the active theme. Initialize
 * places the parts and sets the number; enabling subscribes to theme changes and disabling ends
 * that. Pipe movements are animator clips, while the number's bounce is a tween on the badge.
 */
#include "puzzle/render/effects/TunnelMesh.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace puzzle {
namespace {

void Place(Node& node, Vec3 position, Vec3 rotation, Vec3 scale) {
    node.SetLocalPosition(position);
    node.SetLocalEuler(rotation);
    node.SetLocalScale(scale);
}

} // namespace

void TunnelMesh::Initialize(const TunnelTextSettings& textSettings, int capacity,
                            const TunnelTransformSettings& transformSettings) {
    UpdatePosition(transformSettings);
    _tunnelTextSettings = textSettings;
    UpdateCapacityCount(capacity);
}

void TunnelMesh::OnEnable() {
    ThemeSystem& themes = Systems().ThemeSystem();
    themes.StateSubscription().Subscribe(*this);
    // Applied at once, because a theme change made while this was disabled was not heard.
    ApplyTheme(themes.CurrentTheme());
}

void TunnelMesh::OnDisable() {
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
    // Completes the tween, so the badge is not left at a scale from mid-bounce when the tunnel is
    // reused.
    _scaleTween.Kill(true);
}

void TunnelMesh::UpdatePosition(const TunnelTransformSettings& settings) {
    Place(*MeshTransform, settings.MeshPosition, settings.MeshRotation, settings.MeshScale);
    Place(TunnelShadow->GetNode(), settings.ShadowPosition, settings.ShadowRotation, settings.ShadowScale);
    // Comes after the mesh is placed, because the anchor marks a point on the pipe and is read in
    // world space.
    Badge->SetPosition(BadgeAnchor->Position());
}

void TunnelMesh::UpdateCapacityCount(int capacity) {
    CapacityText->SetContent(std::to_string(capacity));
}

void TunnelMesh::ApplyTheme(ThemeType theme) {
    const ThemeGameProperties& look = Systems().ThemeSystem().GetThemeProperty(theme).GameProperties;
    for (const Ref<MeshRenderer>& renderer : PipeRenderers) {
        renderer->SetMaterial(look.TunnelMaterial);
    }
    // The theme gives opacity in percent: 40 becomes an alpha of 0.4.
    TunnelShadow->SetAlpha(look.TunnelShadowOpacity / 100.0f);
}

void TunnelMesh::PlayBupAnimation() {
    TunnelAnimator->Play(BupAnimationClip);
}

void TunnelMesh::PlayReverseBupAnimation() {
    TunnelAnimator->Play(BupReverseAnimationClip);
}

void TunnelMesh::PlayWrongHitImpactAnimation() {
    TunnelAnimator->Play(WrongHitImpactAnimationClip);
}

void TunnelMesh::PlayBupTextAnimation() {
    // Completed, so that arrows passing in quick succession do not leave the number swollen.
    _scaleTween.Kill(true);
    const TunnelTextSettings& settings = _tunnelTextSettings;
    // The punch is measured from the badge's present scale, so it relies on the completed tween
    // above having restored it. At scale 1 and a multiplier of 0.2 the punch is 0.2.
    _scaleTween = tween::PunchScale(Badge, Badge->LocalScale() * settings.TextScaleMultiplier,
                                    settings.TextScaleDuration, 1, settings.TextScaleElasticity);
}

} // namespace puzzle
