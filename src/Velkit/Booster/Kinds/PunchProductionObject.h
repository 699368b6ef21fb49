#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/AnimationEvents.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"

namespace velkit {

struct ColorData {
    Color BaseColor;
    Color EmissionColor;
    Color StripeColor;
    Color StripeEmissionColor;
    Color GlassColor;
};

struct PunchApplicationData : BoosterApplicationData {
    /// The colours of what the glove strikes, which its burst takes on.
    ColorData Color;
    /// 42 gives a glove three cells wide.
    float BoosterSizeMultiplier = 42;
    Vec3 ImpactPosition{};
};

/// A glove winds up and strikes a point. The use ends at the blow.
class PunchProductionObject : public BaseBoosterProductionObject<PunchApplicationData>, public IAnimationEventHandler {
public:
    void PlayBoosterProduction(const PunchApplicationData& data, Action onComplete) override;
    void OnAnimationAboutToComplete() override;
    void OnAnimationComplete() override { _punch->SetActive(false); }

private:
    void OnCreate() override;

    Ref<Node> _punch;
    ColorData _color;
    Action _onComplete;
};

} // namespace velkit
