#pragma once

#include "Velkit/Kit.h"

namespace velkit {

using AdCallback = std::function<void(bool)>;

/// Where ads come from. Each Show answers whether the ad has started.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize() = 0;
    /// `callback` always hears whether the reward was earned. `onClose` follows only a video that started.
    virtual bool ShowRewardedAd(const std::string& placement, AdCallback callback, Action onClose) = 0;
    /// `callback` is called only for an ad that started.
    virtual bool ShowInterstitial(const std::string& placement, AdCallback callback) = 0;
    virtual bool ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
};

} // namespace velkit
