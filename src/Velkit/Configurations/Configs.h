#pragma once

namespace velkit {

class GameConfig;
class SystemConfig;
struct AppConfig;
struct OptimizationConfig;
struct RemoteAppConfig;
struct ViewConfig;

/// The six configuration assets of the running application. Each is read from assets/config/ on first use.
class Configs {
public:
    static AppConfig& AppConfigs();
    static GameConfig& GameConfigs();
    static ViewConfig& ViewConfigs();
    static SystemConfig& SystemConfigs();
    static RemoteAppConfig& RemoteAppConfigs();
    static OptimizationConfig& OptimizationConfigs();
};

} // namespace velkit
