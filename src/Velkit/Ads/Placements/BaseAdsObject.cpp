/*
 * Gives the ad objects their shared look-ups: the network, the active rules, the player's level
 * and the ad-removal state. The last three are asked for afresh at each call, so a change shows at
 * once.
 */
#include "Velkit/Ads/Placements/BaseAdsObject.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"

namespace velkit {

IAdNetwork& BaseAdsObject::Network() const {
    if (!_adNetwork) {
        throw InvalidOperationError("The ad system has not been initialised");
    }
    return *_adNetwork;
}

const AdConfigs& BaseAdsObject::Rules() {
    return Configs::RemoteAppConfigs().ActiveConfig();
}

bool BaseAdsObject::HasReachedLevel(int level) {
    return Systems().LevelSystem().MaxUnlockedLevel() >= level;
}

bool BaseAdsObject::AreAdsRemoved() {
    return Systems().AdSystem().IsRemoveAdsPurchased();
}

platform::AdEvents& BaseAdsObject::EventsOf(platform::AdFormat format) {
    return platform::Service<platform::IAdMediation>().Events(format);
}

int BaseAdsObject::ClampTo(const std::vector<int>& delays, int index) {
    // Three delays and index 5 give 2. An empty list gives 0, on which the at() in DelayAt throws.
    return std::max(0, std::min(index, static_cast<int>(delays.size()) - 1));
}

} // namespace velkit
