/*
 * Fills ad reports for both full-screen formats and sends them through `TovoAnalytics::Ad`, along
 * with the additional data of the level record.
 */
#include "publisher/analytics/WrapperReports.h"

namespace publisher::WrapperReports {

void Ad(AdType type, AdStep step, const platform::AdInfo& adInfo, const WrapperLevelData& level) {
    // The error code and reward at the end of the record stay empty, and so do not reach the
    // event.
    TovoAnalytics::Ad({type, step, adInfo.Placement, adInfo.Network, level.MissionId}, level.AdditionalData);
}

void LoadFail(AdType type, const platform::AdError& errorInfo, const WrapperLevelData& level) {
    TovoAnalytics::Ad(
        {type, AdStep::LoadFail, "no_placement", "no_network", std::nullopt, static_cast<int>(errorInfo.Code)},
        level.AdditionalData);
}

void ShowFail(AdType type, const platform::AdError& errorInfo, const platform::AdInfo& adInfo,
              const WrapperLevelData& level) {
    // The code must stay in sixth place: without the empty value before it, it would be sent as
    // the level.
    TovoAnalytics::Ad(
        {type, AdStep::ShowFail, adInfo.Placement, adInfo.Network, std::nullopt, static_cast<int>(errorInfo.Code)},
        level.AdditionalData);
}

void Show(AdType type, const std::string& placement, const WrapperLevelData& level) {
    TovoAnalytics::Ad({type, AdStep::Show, placement, std::nullopt, level.MissionId}, level.AdditionalData);
}

} // namespace publisher::WrapperReports
