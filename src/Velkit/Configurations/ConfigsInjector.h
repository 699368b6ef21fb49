#pragma once

namespace velkit {

/// Reads the configuration assets ahead of their first use, so that a faulty one shows at start-up.
class ConfigsInjector {
public:
    static void LoadConfigs();
};

} // namespace velkit
