#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"
#include "engine/tween/Ease.h"

namespace velkit {

struct HintViewConfig {
    float MoveTime = 0.5f;
    Ease MoveEase = Ease::InOutSine;
    /// The trail's width runs through its range as the camera's size does through its own.
    Vec2 CameraOrthoRange{};
    Vec2 ParticleThicknessRange{};

    RECORD_FIELDS(MoveTime, MoveEase, CameraOrthoRange, ParticleThicknessRange);
};

/// A spark flies from the hint button to each body of the hinted arrow.
class HintProductionObject : public BaseBoosterProductionObject<HintApplicationData> {
public:
    void PlayBoosterProduction(const HintApplicationData& data, Action onComplete) override;

private:
    Node& Trail(std::size_t index);

    HintViewConfig _configs = LoadConfig<HintViewConfig>("HintViewConfig");
    std::vector<Ref<Node>> _hintParticleObjects;
};

} // namespace velkit
