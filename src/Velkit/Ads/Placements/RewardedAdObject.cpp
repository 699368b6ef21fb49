/*
 * Shows rewarded videos through the network, remembers the reward of the last one that started,
 * and sets the time for reloading after a failed load.
 */
#include "Velkit/Ads/Placements/RewardedAdObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Journey/UserJourneySystem.h"

namespace velkit {

void RewardedAdObject::Initialize(IAdNetwork& network) {
    BaseAdsObject::Initialize(network);
    platform::AdEvents& events = EventsOf(platform::AdFormat::Rewarded);
    events.RewardReceived.Subscribe(*this, [](const auto&) { Systems().UserJourneySystem().RvWatched(); });
    events.LoadFailed.Subscribe(*this, [this](const auto&, const auto&) {
        // Failures before the retry time do not push it back. With a delay of 10, a failure at 100
        // sets 110, one at 105 changes nothing, and one at 111 sets 121.
        if (Time::UnscaledNow() > _retryTime) {
            _retryTime = Time::UnscaledNow() + Rules().RvReloadTimeOnFail;
        }
    });
}

bool RewardedAdObject::ShowAd(const AdData& data) {
    // Copied before the call, so that nothing run during it can change what is kept.
    const GameReward reward = data.Reward;
    const bool hasStarted = Network().ShowRewardedAd(data.Placement, data.CallBack, data.OnClose);
    if (hasStarted) {
        _reward = reward;
    }
    return hasStarted;
}

} // namespace velkit
