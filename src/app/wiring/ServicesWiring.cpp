#include "app/wiring/Wiring.h"

#include "Velkit/Variables/DBVariable.h"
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
    // The first ads load before the level system is ready, so the level is read from its saved counter.
    const auto playerLevel = [] { return TruncateToInt(velkit::DBInt("CurrentLevel").GetValue() + 1.0); };
    TovoCore::AddModule(std::make_unique<TovoMediationAnalytics>(playerLevel));
}

} // namespace app
