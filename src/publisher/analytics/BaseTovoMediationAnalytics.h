#pragma once

#include "platform/IAdMediation.h"

namespace publisher {

using namespace engine;

/// Turns the mediation SDK's events of one ad format into the analytics runtime's ad events. A bridge listens from
/// the moment it exists: each calls `InitializeEvents` from its constructor.
class BaseTovoMediationAnalytics : public Object {
public:
    virtual void InitializeEvents() = 0;
    virtual void OnAdLoaded(const std::string& adUnit, const platform::AdInfo& adInfo) = 0;
    virtual void OnAdLoadFail(const std::string& adUnit, const platform::AdError& errorInfo) = 0;
    virtual void OnAdDisplayed(const std::string& adUnit, const platform::AdInfo& adInfo) = 0;
    virtual void OnAdDisplayFailed(const std::string& adUnit, const platform::AdError& errorInfo,
                                   const platform::AdInfo& adInfo) = 0;

protected:
    /// Hands the loads and failed loads of `format` to the handlers above.
    void ListenToLoads(platform::AdFormat format);
    /// Hands the shows and failed shows of `format` to the handlers above.
    void ListenToDisplays(platform::AdFormat format);
    static platform::AdEvents& EventsOf(platform::AdFormat format);
};

} // namespace publisher
