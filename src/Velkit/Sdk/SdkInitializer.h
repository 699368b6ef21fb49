#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Starts the outside SDKs in their fixed order. One instance lives for the whole run.
class SdkInitializer final : public Component {
public:
    /// Flips the second ad network's test ads, and gives the new state.
    bool ToggleBidderTestAds();
    static std::string GetDeviceId();

    DBBool BidderTestAdsEnabled{"BidderTestAdsEnabled"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMediationSDKInitialized();
    void InitializeAnalytics();
};

} // namespace velkit
