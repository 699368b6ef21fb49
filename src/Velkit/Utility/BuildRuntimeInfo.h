#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Which build this is. The build writes it to config/BuildRuntimeInfoSettings.json among the baked assets.
struct BuildRuntimeInfo {
    /// The application's name, as its players know it.
    std::string ProductName;
    /// Dotted, such as "1.0.0".
    std::string Version;
    std::string BuildId;

    /// Null, with an error in the log, while the asset is missing.
    static const BuildRuntimeInfo* Instance();

    RECORD_FIELDS(ProductName, Version, BuildId);
};

} // namespace velkit
