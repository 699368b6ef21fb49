/*
 * Carries the mediation SDK's ad events to the handlers of a bridge, and from a full-screen bridge
 * on to its table of report functions. The subscribing helpers look up one format's events through
 * the mediation service and bind lambdas to the virtual handlers, so the derived class decides
 * what a load or a show becomes. The service must therefore be available when a bridge is
 * constructed.
 */
#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

using platform::AdError;
using platform::AdInfo;

void BaseTovoMediationAnalytics::ListenToLoads(platform::AdFormat format) {
    platform::AdEvents& events = EventsOf(format);
    events.Loaded.Subscribe(*this, [this](const AdInfo& ad) { OnAdLoaded(ad.AdUnit, ad); });
    // The handler gets only the ad unit and the error, so whatever else the failed ad names stops
    // here.
    events.LoadFailed.Subscribe(*this,
                                [this](const AdInfo& ad, const AdError& error) { OnAdLoadFail(ad.AdUnit, error); });
}

void BaseTovoMediationAnalytics::ListenToDisplays(platform::AdFormat format) {
    platform::AdEvents& events = EventsOf(format);
    events.Displayed.Subscribe(*this, [this](const AdInfo& ad) { OnAdDisplayed(ad.AdUnit, ad); });
    events.DisplayFailed.Subscribe(
        *this, [this](const AdInfo& ad, const AdError& error) { OnAdDisplayFailed(ad.AdUnit, error, ad); });
}

// Returned by reference, since handlers must be added to the service's own events and not to a
// copy.
platform::AdEvents& BaseTovoMediationAnalytics::EventsOf(platform::AdFormat format) {
    return platform::Service<platform::IAdMediation>().Events(format);
}

// Needs `_reports` filled first, as the format to listen to comes from it. The handlers call the
// table's pointers without a null test, so a bridge must set all six.
void FullScreenAdAnalytics::InitializeEvents() {
    ListenToLoads(_reports.Format);
    ListenToDisplays(_reports.Format);
    platform::AdEvents& events = EventsOf(_reports.Format);
    events.Clicked.Subscribe(*this, [this](const AdInfo& ad) { OnAdClicked(ad.AdUnit, ad); });
    events.Hidden.Subscribe(*this, [this](const AdInfo& ad) { OnAdEnded(ad.AdUnit, ad); });
}

void FullScreenAdAnalytics::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    _reports.Load(adUnit, adInfo);
}

void FullScreenAdAnalytics::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    _reports.LoadFail(adUnit, errorInfo);
}

void FullScreenAdAnalytics::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) {
    _reports.Start(adUnit, adInfo);
}

void FullScreenAdAnalytics::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo,
                                              const AdInfo& adInfo) {
    _reports.ShowFail(adUnit, errorInfo, adInfo);
}

void FullScreenAdAnalytics::OnAdClicked(const std::string& adUnit, const AdInfo& adInfo) {
    _reports.Click(adUnit, adInfo);
}

// A closed ad arrives here from the `Hidden` event and leaves through `End`, which both wrappers
// report as the step `Hide`.
void FullScreenAdAnalytics::OnAdEnded(const std::string& adUnit, const AdInfo& adInfo) {
    _reports.End(adUnit, adInfo);
}

} // namespace publisher
