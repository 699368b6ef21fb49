#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"

#include <functional>
#include <string>

namespace velkit {

/// The moment at which an interstitial is asked for. Its name is the placement given to the network.
NAMED_ENUM(InterstitialPlacement, LevelStart, Gameplay, LevelRestart, LevelFail, LevelComplete, Home, Debugger);

/// A request for an ad.
struct AdData {
    /// Names the moment of a rewarded ad, such as "revive".
    std::string Placement{};
    /// Called exactly once, if given: false for a refusal, true for a closed interstitial or an earned reward.
    std::function<void(bool)> CallBack{};
    Action OnClose{};
    velkit::InterstitialPlacement InterstitialPlacement = velkit::InterstitialPlacement::LevelStart;
    bool CanShowOfferOnClose = false;
    /// Skips the cooldown between interstitials.
    bool ForceShow = false;
    /// What a rewarded ad is watched for.
    GameReward Reward{};
};

} // namespace velkit
