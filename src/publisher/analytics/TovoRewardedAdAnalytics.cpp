/*
 * Connects the rewarded format to its wrapper through the table of functions that the full-screen
 * bridge calls.
 */
#include "publisher/analytics/TovoRewardedAdAnalytics.h"

#include "publisher/analytics/TovoRewardedAdAnalyticsWrapper.h"

namespace publisher {

using Wrapper = TovoRewardedAdAnalyticsWrapper;

TovoRewardedAdAnalytics::TovoRewardedAdAnalytics()
    : FullScreenAdAnalytics({.Format = platform::AdFormat::Rewarded,
                             .Load = &Wrapper::RewardVideoLoad,
                             .LoadFail = &Wrapper::RewardVideoLoadFail,
                             .Start = &Wrapper::RewardVideoStart,
                             .ShowFail = &Wrapper::RewardVideoShowFail,
                             .Click = &Wrapper::RewardVideoClick,
                             .End = &Wrapper::RewardVideoEnd}) {
    // Has to follow the base's construction, since the format in the stored table picks the events
    // to subscribe to.
    FullScreenAdAnalytics::InitializeEvents();
}

} // namespace publisher
