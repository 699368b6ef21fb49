#pragma once

#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

/// The rewarded ads' bridge.
class TovoRewardedAdAnalytics final : public FullScreenAdAnalytics {
public:
    TovoRewardedAdAnalytics();
};

} // namespace publisher
