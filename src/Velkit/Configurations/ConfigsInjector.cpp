/*
 * Calls the accessors for their loading effect and discards the references they return.
 */
#include "Velkit/Configurations/ConfigsInjector.h"

#include "Velkit/Configurations/Configs.h"

namespace velkit {

void ConfigsInjector::LoadConfigs() {
    Configs::AppConfigs();
    Configs::GameConfigs();
    Configs::ViewConfigs();
    Configs::SystemConfigs();
    Configs::RemoteAppConfigs();
    Configs::OptimizationConfigs();
}

} // namespace velkit
