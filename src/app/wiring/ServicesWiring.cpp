/*
 * Adds the publisher's configuration, privacy, feature flag and mediation analytics modules to its
 * core, and tells ad analytics where to find the player's level.
 */
#include "app/wiring/Wiring.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "publisher/analytics/AdAnalyticsLevel.h"
#include "publisher/analytics/TovoMediationAnalytics.h"
#include "publisher/core/GlobalConfigHandler.h"
#include "publisher/core/TovoCore.h"
#include "publisher/flags/FeatureFlagController.h"
#include "publisher/privacy/PrivacyPolicyUpdateManager.h"

namespace app {

void WireServices() {
    using namespace publisher;
    TovoCore::AddModule(GlobalConfigHandler::CreateModule());
    TovoCore::AddModule(std::make_unique<PrivacyPolicyUpdateManager>());
    TovoCore::AddModule(FeatureFlagController::CreateModule());
    // A function and not a number, because the level changes during play and the systems are not
    // initialised yet.
    AdAnalyticsLevel::SetSource([] { return velkit::Systems().LevelSystem().MaxUnlockedLevelForView(); });
    TovoCore::AddModule(std::make_unique<TovoMediationAnalytics>());
}

} // namespace app
