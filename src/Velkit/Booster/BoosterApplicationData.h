#pragma once

#include "Velkit/Kit.h"

#include <functional>
#include <utility>
#include <vector>

namespace puzzle {
class IBaseArrow;
}

namespace velkit {

/// What a booster's animation needs to know of the board. Each kind of booster has its own record.
struct BoosterApplicationData {
    virtual ~BoosterApplicationData() = default;

    /// Runs when the animation has ended; may be empty.
    Action AppliedCallback;
};

using ArrowIdCallback = std::function<void(int arrowId)>;

struct EraserApplicationData : BoosterApplicationData {
    /// Called once per eraser, as it reaches the body it erases.
    ArrowIdCallback OnEraserPlaced;
    Ref<puzzle::IBaseArrow> TargetArrow;
};

struct HintApplicationData : BoosterApplicationData {
    Vec3 ParticleStartPosition{};
    std::vector<std::pair<int, Vec3>> ParticleEndPositionsByArrowId;
    float CamOrthoSize = 0.0f;
    /// Called as the trail reaches each arrow.
    ArrowIdCallback HintCallback;
};

struct WandArrowData {
    int ArrowId = 0;
    Vec3 ParticleEndPosition{};
};

struct WandApplicationData : BoosterApplicationData {
    /// Called as each spark reaches its arrow.
    ArrowIdCallback OnParticleReach;
    Vec3 CameraPosition{};
    float CameraDefaultSize = 0.0f;
    Vec2 GridSize{};
    std::vector<WandArrowData> ArrowsData;
};

struct GridScaleApplicationData : BoosterApplicationData {
    /// Whether the arrows' paths are shown at the moment.
    bool IsBoosterActive = false;
};

struct FreezeTimeApplicationData : BoosterApplicationData {};

} // namespace velkit
