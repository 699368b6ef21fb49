#pragma once

#include "Velkit/Kit.h"

namespace puzzle {
struct ArrowConfigs;
struct ArrowRendererConfigs;
struct GridConfigs;
struct InputConfig;
} // namespace puzzle

namespace velkit {

struct BoosterContainerConfig;
struct CameraConfig;
struct CameraSystemConfigs;

/// The way to the tuning of play. Each part has a file of its own name in assets/config/.
class GameConfig {
public:
    int FreezeTimeForSeconds = 10;

    velkit::CameraSystemConfigs& CameraSystemConfigs() const;
    velkit::CameraConfig& CameraConfig() const;
    velkit::BoosterContainerConfig& BoosterContainerConfig() const;
    puzzle::InputConfig& InputConfig() const;
    puzzle::GridConfigs& GridConfigs() const;
    puzzle::ArrowConfigs& ArrowConfigs() const;
    puzzle::ArrowRendererConfigs& ArrowRendererConfigs() const;

    RECORD_FIELDS(FreezeTimeForSeconds);
};

} // namespace velkit
