/*
 * Shows a pooled burst at each tap, sized to the camera and coloured by the combo count. OnCreate
 * prepares the camera and pool, and each burst carries an action that puts it back.
 */
#include "puzzle/render/effects/TouchFeedbackController.h"

#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Particles/ParticleHandler.h"
#include "engine/render/Camera.h"
#include "puzzle/render/effects/BoardParticles.h"

namespace puzzle {
namespace {

constexpr int DefaultPoolSize = 10;
constexpr int MaxPoolSize = 10000;
/// The burst is as large as a fingertip at every zoom: this share of the camera's size.
constexpr float BurstSize = 0.13f;

} // namespace

void TouchFeedbackController::OnCreate() {
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
    _particlePool.emplace(GetNode(), CreateTouchParticle, DefaultPoolSize, MaxPoolSize);
}

void TouchFeedbackController::SpawnTouchParticle(Vec2 screenPosition) {
    // The camera's height serves as the depth, which reaches down to the board plane at y zero.
    const float height = _mainCamera->GetNode().Position().y;
    const Ref<ParticleSystem> burst = _particlePool->Get();
    Node& node = burst->GetNode();
    node.SetPosition(_mainCamera->ScreenToWorld({screenPosition, height}));
    // At a camera size of 10 the scale is 1.3.
    node.SetLocalScale(_mainCamera->OrthographicSize() * BurstSize);
    const Action recycle = Bind(*this, [this, burst] { _particlePool->Add(*burst); });
    node.Get<IParticleHandler>().Initialize({burst, recycle}, GetTouchImpactColor());
    // Activated last, once place, scale, colour and recycling are set.
    node.SetActive(true);
}

Color TouchFeedbackController::GetTouchImpactColor() const {
    return _configs.GetBlendedColor(static_cast<float>(Systems().ComboSystem().ComboCount()));
}

} // namespace puzzle
