#pragma once

#include "Velkit/Rewards/RewardAnimationConfigs.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// One flying coin or star. Points are in its parent's space.
class RewardAnimationObject : public Component {
public:
    static Template<RewardAnimationObject> Showing(Sprite picture, float size);

    Vec3 Position() const { return GetNode().Position(); }
    Vec3 LocalPosition() const { return GetNode().LocalPosition(); }
    void SetState(bool isShown) { _rewardObj->SetActive(isShown); }

    /// Hops to a random point nearby, rests, and is pulled to `endPoint` with one turn.
    void PlayAnimation(Vec3 endPoint, const RewardAnimationConfigs& configs, float delay, Action callback,
                       Action onStepComplete = {});
    /// Follows a curve with one turn.
    void PlayRewardSequence(std::vector<Vec3> path, float duration, float delay, Action callback);

protected:
    /// A new sequence that waits and then shows the picture.
    tween::Sequence Begin(float delay);

    Ref<Node> _rewardObj;

private:
    Tween Turn(float duration);

    tween::Sequence _rewardSequence;
};

} // namespace velkit
