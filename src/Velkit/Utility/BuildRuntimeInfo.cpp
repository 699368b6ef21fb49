/*
 * Loads the build's record on the first request and hands out the kept copy afterwards.
 */
#include "Velkit/Utility/BuildRuntimeInfo.h"

namespace velkit {

const BuildRuntimeInfo* BuildRuntimeInfo::Instance() {
    auto& instance = AppLocal<std::optional<BuildRuntimeInfo>>();
    if (!instance && Assets::Exists("config/BuildRuntimeInfoSettings.json")) {
        instance = LoadConfig<BuildRuntimeInfo>("BuildRuntimeInfoSettings");
    }
    // A missing asset is not remembered, so each later call looks, and logs, again.
    if (!instance) {
        Log::Error("You need create asset file before build from context menu "
                   "\"Assets/Create/Build runtime info settings\"");
        return nullptr;
    }
    return &*instance;
}

} // namespace velkit
