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

/// The reports that a full-screen format's wrapper makes, one for each event its bridge follows.
struct FullScreenAdReports {
    platform::AdFormat Format;
    void (*Load)(const std::string& adUnit, const platform::AdInfo& adInfo);
    void (*LoadFail)(const std::string& adUnit, const platform::AdError& errorInfo);
    void (*Start)(const std::string& adUnit, const platform::AdInfo& adInfo);
    void (*ShowFail)(const std::string& adUnit, const platform::AdError& errorInfo, const platform::AdInfo& adInfo);
    void (*Click)(const std::string& adUnit, const platform::AdInfo& adInfo);
    void (*End)(const std::string& adUnit, const platform::AdInfo& adInfo);
};

/// The bridge of a full-screen format, the interstitials' or the rewarded ads': it follows loads, shows, clicks and
/// closes, and hands each to its wrapper's report.
class FullScreenAdAnalytics : public BaseTovoMediationAnalytics {
public:
    void InitializeEvents() override;
    void OnAdLoaded(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdLoadFail(const std::string& adUnit, const platform::AdError& errorInfo) override;
    void OnAdDisplayed(const std::string& adUnit, const platform::AdInfo& adInfo) override;
    void OnAdDisplayFailed(const std::string& adUnit, const platform::AdError& errorInfo,
                           const platform::AdInfo& adInfo) override;
    void OnAdClicked(const std::string& adUnit, const platform::AdInfo& adInfo);
    void OnAdEnded(const std::string& adUnit, const platform::AdInfo& adInfo);

protected:
    explicit FullScreenAdAnalytics(const FullScreenAdReports& reports) : _reports(reports) {}

private:
    FullScreenAdReports _reports;
};

} // namespace publisher
