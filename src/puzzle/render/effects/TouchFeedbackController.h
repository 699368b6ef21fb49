/*
 * Turns tap feedback calls into particle bursts, using a pool that exists only once the component
 * has been created.
 */
#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/input/ITouchFeedback.h"
#include "puzzle/render/effects/TouchImpactConfigs.h"

#include <optional>

namespace engine {
class Camera;
}

namespace puzzle {

/// Shows a small burst wherever the board is tapped.
class TouchFeedbackController : public Component, public ITouchFeedback {
public:
    // A null camera is accepted here; OnCreate then takes the main one.
    explicit TouchFeedbackController(Ref<Camera> mainCamera) : _mainCamera(mainCamera) {}

    void ShowFeedback(Vec2 screenPosition) override { SpawnTouchParticle(screenPosition); }

private:
    void OnCreate() override;
    void SpawnTouchParticle(Vec2 screenPosition);
    Color GetTouchImpactColor() const;

    TouchImpactConfigs _configs = LoadConfig<TouchImpactConfigs>("TouchImpactConfigs");
    Ref<Camera> _mainCamera;
    // Empty until OnCreate, because the pool needs this component's node, so ShowFeedback must not
    // be called earlier.
    std::optional<Pool<ParticleSystem>> _particlePool;
};

} // namespace puzzle
