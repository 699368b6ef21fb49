#pragma once

#include "Velkit/Kit.h"

#include <functional>

namespace velkit {

/// A flight of coins or stars to their counter.
struct RewardAnimationData {
    /// The amount shown arriving.
    int Count = 0;
    /// In the world, as `node.Position()` gives it. The zero vector is the middle of the screen.
    Vec3 StartPos{};
    /// Told what each star adds as it lands.
    std::function<void(int)> OnSingleSequenceComplete;
    Action OnCompleteAnimationCallback;
    Action OnStepComplete;
    /// At most this many objects fly.
    int MaxCoins = 5;
    /// The objects spread out before they fly.
    bool IsBunchAnimation = true;
    bool IsWorldPosition = false;
};

} // namespace velkit
