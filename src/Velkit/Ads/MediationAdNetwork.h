/*
 * Declares the network that passes requests on to the ads runtime; it needs no set-up of its own
 * and keeps no state between calls.
 */
#pragma once

#include "Velkit/Ads/IAdNetwork.h"

namespace velkit {

/// The publisher's ads runtime as a network.
class MediationAdNetwork final : public Object, public IAdNetwork {
public:
    void Initialize() override {}
    bool ShowRewardedAd(const std::string& placement, AdCallback callback, Action onClose) override;
    bool ShowInterstitial(const std::string& placement, AdCallback callback) override;
    bool ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;
};

} // namespace velkit
