/*
 * Gives access to the application-wide configuration objects by reference, so callers share one
 * object and a change made through one reference is seen through the others. Five come from
 * SharedConfig, keyed by type and asset name.
 */
#include "Velkit/Configurations/Configs.h"

#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/SharedConfig.h"
#include "Velkit/Configurations/SystemConfig.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Optimization/OptimizationConfig.h"

namespace velkit {

AppConfig& Configs::AppConfigs() {
    return SharedConfig<AppConfig>("AppConfigs");
}

GameConfig& Configs::GameConfigs() {
    return SharedConfig<GameConfig>("GameConfigs");
}

ViewConfig& Configs::ViewConfigs() {
    return SharedConfig<ViewConfig>("ViewConfigs");
}

SystemConfig& Configs::SystemConfigs() {
    // Obtained by type alone through AppLocal, with no asset name as the others have.
    return AppLocal<SystemConfig>();
}

RemoteAppConfig& Configs::RemoteAppConfigs() {
    return SharedConfig<RemoteAppConfig>("RemoteAppConfigs");
}

OptimizationConfig& Configs::OptimizationConfigs() {
    return SharedConfig<OptimizationConfig>("OptimizationConfigs");
}

} // namespace velkit
