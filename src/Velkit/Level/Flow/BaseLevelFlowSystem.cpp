/*
 * Passes the flows' requests for the banner ad on to the ad system, with empty arguments.
 */
#include "Velkit/Level/Flow/BaseLevelFlowSystem.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {

void BaseLevelFlowSystem::ShowBannerAd() {
    Systems().AdSystem().ShowBannerAd({});
}

void BaseLevelFlowSystem::HideBannerAd() {
    Systems().AdSystem().HideBannerAd({});
}

} // namespace velkit
