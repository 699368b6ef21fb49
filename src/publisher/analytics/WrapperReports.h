#pragma once

#include "platform/IAdMediation.h"
#include "publisher/analytics/TovoAnalytics.h"

namespace publisher {

/// A wrapper's level data, read again before every report, so that each carries the level of its own moment.
struct WrapperLevelData {
    std::optional<int> MissionId;
    Json AdditionalData = Json::Members{};
};

/// The reports that the two full-screen wrappers make alike.
namespace WrapperReports {

void Ad(AdType type, AdStep step, const platform::AdInfo& adInfo, const WrapperLevelData& level);
/// A failed load names no placement, network or level.
void LoadFail(AdType type, const platform::AdError& errorInfo, const WrapperLevelData& level);
/// A failed show names no level.
void ShowFail(AdType type, const platform::AdError& errorInfo, const platform::AdInfo& adInfo,
              const WrapperLevelData& level);
/// The SDK has no event for a show: the caller names its placement, and no network.
void Show(AdType type, const std::string& placement, const WrapperLevelData& level);

} // namespace WrapperReports
} // namespace publisher
