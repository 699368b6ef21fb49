/*
 * Connects the interstitial format to its wrapper, by giving the full-screen bridge a table of the
 * wrapper's report functions.
 */
#include "publisher/analytics/TovoInterstitialAnalytics.h"

#include "publisher/analytics/TovoInterstitialAnalyticsWrapper.h"

namespace publisher {

using Wrapper = TovoInterstitialAnalyticsWrapper;

TovoInterstitialAnalytics::TovoInterstitialAnalytics()
    : FullScreenAdAnalytics({.Format = platform::AdFormat::Interstitial,
                             .Load = &Wrapper::InterstitialLoad,
                             .LoadFail = &Wrapper::InterstitialLoadFail,
                             .Start = &Wrapper::InterstitialStart,
                             .ShowFail = &Wrapper::InterstitialShowFail,
                             .Click = &Wrapper::InterstitialClick,
                             .End = &Wrapper::InterstitialEnd}) {
    // The base has stored the table by now, and reads the format from it. The qualified name calls
    // that class's version directly, without virtual dispatch.
    FullScreenAdAnalytics::InitializeEvents();
}

} // namespace publisher
