/*
 * Launches up to ten stars one after another from the counter's icon, each carrying a share of the
 * total. On landing a star pulses the icon, goes back to the pool and reports its share.
 */
#include "Velkit/Rewards/Flight/StarsAnimationController.h"

namespace velkit {

float StarsAnimationController::PlayRewardAnimation(const RewardAnimationData& data) {
    constexpr int MaxStars = 10;
    const RewardAnimationConfigs& configs = _rewardAnimationConfigs;
    const int count = Clamp(data.Count, 0, MaxStars);
    // For 25 stars, 10 fly with 2 each and the last carries 7. The check keeps a count of 0 from
    // dividing by zero; then nothing flies, but the completion still runs.
    const std::vector<int> shares = Shares(data.Count, count, count > 0 ? data.Count / count : 0);
    const Vec3 start = _rewardTransform ? _rewardTransform->Position() : Vec3();

    float delay = 0;
    for (const int share : shares) {
        RewardAnimationObject& star = Take(start);
        // `onShare` is copied, as the request may be gone by the time a star lands.
        const auto onLanded = Bind(*this, [this, &star, share, onShare = data.OnSingleSequenceComplete] {
            Pulse(_rewardTransform, _rewardAnimationConfigs);
            Return(star);
            Invoke(onShare, share);
        });
        star.PlayAnimation(OnLayer(data.StartPos), configs, delay, onLanded, data.OnStepComplete);
        delay += configs.RewardMoveInBetweenDelay;
    }
    return Finish(configs.RewardMoveBunchAnimationDuration, shares.size(), configs, data.OnCompleteAnimationCallback);
}

} // namespace velkit
