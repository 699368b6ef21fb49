#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The oldest build that may still be played, and where to get a newer one. Only the Android values are used.
struct ForceUpdateConfig {
    std::string UrlAndroid;
    std::string UrlIOS;
    std::string MinBuildVersionAndroid;
    std::string MinBuildVersionIOS;
    RECORD_FIELDS(UrlAndroid, UrlIOS, MinBuildVersionAndroid, MinBuildVersionIOS);

    const std::string& GetMinBuildVersion() const { return MinBuildVersionAndroid; }
    void SetMinBuildVersion(std::string version) { MinBuildVersionAndroid = std::move(version); }
};

} // namespace velkit
