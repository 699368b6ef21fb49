#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/AnimationEvents.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace velkit {

struct MagnetApplicationData : BoosterApplicationData {
    /// 37 gives a magnet four cells wide.
    float BoosterSizeMultiplier = 37;
    Vec3 ImpactPosition{};
    std::vector<Ref<Node>> AffectedObjects;
};

/// How a piece is shaken loose and drawn in. Times are seconds.
struct MagnetViewConfig {
    float BlockWobbleDuration = 0.2f;
    Vec3 BlockWobbleStrength{5};
    float FloatHeight = 0.5f;
    float FloatDuration = 0.5f;
    Ease FloatEase = Ease::InOutSine;
    float JitterDuration = 0.5f;
    float JitterStrength = 0.1f;
    int JitterVibrato = 20;
    float AttractRandomDelay = 0.3f;
    float AttractDuration = 0.5f;
    float AttractSpreadRange = 0.5f;
    Ease AttractEase = Ease::InOutQuad;
    Ease ScaleEase = Ease::InOutQuad;
};

/// A magnet draws pieces to itself and leaves with them. The use ends when the last has arrived.
class MagnetProductionObject : public BaseBoosterProductionObject<MagnetApplicationData>,
                               public IAnimationEventHandler {
public:
    void PlayBoosterProduction(const MagnetApplicationData& data, Action onComplete) override;
    void OnAnimationAboutToComplete() override;
    void OnAnimationComplete() override { _magnet->SetActive(false); }

private:
    void OnCreate() override;
    tween::Sequence Attract(Node& piece);
    void Leave();

    MagnetViewConfig _configs;
    Ref<Node> _magnet;
    Ref<Animator> _animator;
    std::vector<Ref<Node>> _affectedObjects;
    Action _onComplete;
};

} // namespace velkit
