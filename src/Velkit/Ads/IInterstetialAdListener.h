#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Hears of every interstitial that was watched.
class IInterstetialAdListener {
public:
    virtual ~IInterstetialAdListener() = default;

    /// `watchedCount` is over the player's lifetime.
    virtual void ShowInterstetialAd(int watchedCount) = 0;
};

} // namespace velkit
