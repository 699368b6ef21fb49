/*
 * Forwards progress, rewarded videos and interstitials to the game-analytics SDK. Finished levels
 * and ads are each reported twice, as a typed event and as a design event, so both kinds of report
 * can be built from them.
 */
#include "Velkit/Analytics/AnalyticsGALogger.h"

#include "Velkit/Analytics/AnalyticsCloudLogger.h"
#include "platform/IGameAnalytics.h"

namespace velkit::AnalyticsGALogger {
namespace {

using platform::AdAction;
using platform::AdKind;
using platform::ProgressionStatus;

platform::IGameAnalytics& Sdk() {
    return platform::Service<platform::IGameAnalytics>();
}

// The level is part of the name, so level 12 is reported as "LevelId_12". Changing this format
// would split a level's history.
void Progress(ProgressionStatus status, int level) {
    Sdk().NewProgressionEvent(status, fmt::format("LevelId_{}", level));
}

} // namespace

void LogFirstSessionEvent() {
    Sdk().NewDesignEvent("first_session");
}

void LevelStarted(int level) {
    Progress(ProgressionStatus::Start, level);
}

void LevelCompleted(int level) {
    Progress(ProgressionStatus::Complete, level);
    // The level travels as the event's value here, not in its name, so all levels share one event.
    Sdk().NewDesignEvent("Level_Completed", static_cast<float>(level));
}

void LevelFailed(int level) {
    Progress(ProgressionStatus::Fail, level);
    Sdk().NewDesignEvent("Level_Failed", static_cast<float>(level));
}

void LogRewardedVideoEvent(const std::string& placement) {
    // The colon separates the parts of a design event's id, which groups the placements under one
    // event.
    Sdk().NewDesignEvent("rewarded_video_watched:" + placement);
    Sdk().NewAdEvent(AdAction::RewardReceived, AdKind::RewardedVideo, MediationPlatformName, placement);
}

void LogInterstitialShownEvent(const std::string& placement) {
    Sdk().NewDesignEvent("interstitial_shown:" + placement);
    Sdk().NewAdEvent(AdAction::Show, AdKind::Interstitial, MediationPlatformName, placement);
}

} // namespace velkit::AnalyticsGALogger
