/*
 * Hands out the gameplay configurations, each looked up by type and asset name when asked for, so
 * GameConfig stores none of them here.
 */
#include "Velkit/Configurations/GameConfig.h"

#include "Velkit/Booster/BoosterContainerConfig.h"
#include "Velkit/Configurations/SharedConfig.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "Velkit/GameCamera/CameraSystemConfigs.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/ArrowRendererConfigs.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/config/InputConfig.h"

namespace velkit {

CameraSystemConfigs& GameConfig::CameraSystemConfigs() const {
    // The type needs its namespace because inside the class the plain name means this method. The
    // same holds for the camera and booster container lookups below.
    return SharedConfig<velkit::CameraSystemConfigs>("CameraSystemConfigs");
}

CameraConfig& GameConfig::CameraConfig() const {
    return SharedConfig<velkit::CameraConfig>("CameraConfig");
}

puzzle::InputConfig& GameConfig::InputConfig() const {
    return SharedConfig<puzzle::InputConfig>("InputConfig");
}

puzzle::GridConfigs& GameConfig::GridConfigs() const {
    return SharedConfig<puzzle::GridConfigs>("GridConfigs");
}

BoosterContainerConfig& GameConfig::BoosterContainerConfig() const {
    return SharedConfig<velkit::BoosterContainerConfig>("BoosterContainerConfig");
}

puzzle::ArrowConfigs& GameConfig::ArrowConfigs() const {
    auto& configs = SharedConfig<puzzle::ArrowConfigs>("ArrowConfigs");
    // Runs at each call and not just after the first read, so Initialize has to bear being
    // repeated on the same object.
    configs.Initialize();
    return configs;
}

puzzle::ArrowRendererConfigs& GameConfig::ArrowRendererConfigs() const {
    return SharedConfig<puzzle::ArrowRendererConfigs>("ArrowRendererConfigs");
}

} // namespace velkit
