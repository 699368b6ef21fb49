#pragma once

#include "Velkit/Kit.h"

namespace velkit {

// Each screen before an interstitial runs its callback once, as it closes. The callback shows the ad.

struct AdBreakFullScreenDataModel {
    Action OnHideCallBack;
};

struct AdConsentFullScreenDataModel {
    Action OnHideCallBack;
};

} // namespace velkit
