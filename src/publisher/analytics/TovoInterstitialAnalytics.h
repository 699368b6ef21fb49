#pragma once

#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

/// The interstitials' bridge.
class TovoInterstitialAnalytics final : public FullScreenAdAnalytics {
public:
    TovoInterstitialAnalytics();
};

} // namespace publisher
