#include "app/wiring/Wiring.h"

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
}

} // namespace app
