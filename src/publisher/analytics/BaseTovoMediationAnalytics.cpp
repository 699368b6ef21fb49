#include "publisher/analytics/BaseTovoMediationAnalytics.h"

namespace publisher {

using platform::AdError;
using platform::AdInfo;

void BaseTovoMediationAnalytics::ListenToLoads(platform::AdFormat format) {
    platform::AdEvents& events = EventsOf(format);
    events.Loaded.Subscribe(*this, [this](const AdInfo& ad) { OnAdLoaded(ad.AdUnit, ad); });
    events.LoadFailed.Subscribe(*this,
                                [this](const AdInfo& ad, const AdError& error) { OnAdLoadFail(ad.AdUnit, error); });
}

void BaseTovoMediationAnalytics::ListenToDisplays(platform::AdFormat format) {
    platform::AdEvents& events = EventsOf(format);
    events.Displayed.Subscribe(*this, [this](const AdInfo& ad) { OnAdDisplayed(ad.AdUnit, ad); });
    events.DisplayFailed.Subscribe(
        *this, [this](const AdInfo& ad, const AdError& error) { OnAdDisplayFailed(ad.AdUnit, error, ad); });
}

platform::AdEvents& BaseTovoMediationAnalytics::EventsOf(platform::AdFormat format) {
    return platform::Service<platform::IAdMediation>().Events(format);
}

} // namespace publisher
