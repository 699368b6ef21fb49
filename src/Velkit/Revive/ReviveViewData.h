#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Revive/ReviveType.h"

#include <functional>

namespace velkit {

/// The model of the revive screen, which ends by calling one of the two callbacks.
struct ReviveViewData {
    int ReviveCost = 0;
    int UserCoins = 0;
    float ReviveRewardOnCoins = 0.0f;
    float ReviveRewardOnRv = 0.0f;
    velkit::ReviveType ReviveType = velkit::ReviveType::OutOfStars;
    std::function<void(ReviveSelection)> ReviveCallback;
    Action RejectCallback;
};

} // namespace velkit
