#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The entitlement that ends interstitials and banners.
class RemoveAdsSystem {
public:
    bool IsPurchased() const { return _adsState.GetValue(); }
    void RemoveAdsPurchased();
    /// Removes ads when the purchase records show that it was paid for.
    void ValidateRemoveAds();

private:
    DBBool _adsState{"AdsRemoved"};
};

} // namespace velkit
