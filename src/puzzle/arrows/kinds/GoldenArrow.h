#pragma once

#include "puzzle/arrows/kinds/BasicArrow.h"

namespace puzzle {

class GoldenArrowCoinAnimation;

/// An arrow that pays its record's `GeneralPurposeCount` in coins, however it leaves.
class GoldenArrow final : public BasicArrow {
public:
    void SetEffects(Node& trailObject, ParticleSystem& trailParticle, GoldenArrowCoinAnimation& coinAnimation);

    ArrowMechanicType MechanicType() const override { return ArrowMechanicType::Golden; }
    void ArrowExited(int arrowId, ArrowDirection arrowDirection) override;

private:
    void EnableParticles() override;
    void UpdateTrailPosition() override;

    Ref<Node> _trailObject;
    Ref<ParticleSystem> _trailParticle;
    Ref<GoldenArrowCoinAnimation> _coinAnimation;
};

} // namespace puzzle
