#pragma once

#include "Velkit/Rewards/Flight/RewardAnimationObject.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {

/// One booster in flight, with a trail of sparks. Points are in its parent's space.
class BoosterItemView : public RewardAnimationObject {
public:
    static BoosterItemView& Create(Node& parent, Sprite icon);

    /// Steps aside from `start` by `spreading`, rests, and dives into `endPoint`.
    void Fly(Vec3 start, Vec3 spreading, Vec3 endPoint, float duration, float delay, Action callback);

private:
    Ref<ParticleSystem> _trailParticle;
};

} // namespace velkit
