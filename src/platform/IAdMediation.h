#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner);

struct AdInfo {
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnit;
    std::string Network;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
    /// What the caller of Show wants reported with the ad.
    Json CustomData;
    std::string RevenuePrecision = "exact";
};

NAMED_ENUM(AdErrorCode, Unspecified, NoFill, NoNetwork, NotReady, DisplayFailed);

struct AdError {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message;
};

/// What can happen to the ads of one format. A show ends in either DisplayFailed or Hidden.
struct AdEvents {
    Signal<const AdInfo&> Loaded;
    Signal<const AdInfo&, const AdError&> LoadFailed;
    Signal<const AdInfo&> Displayed;
    Signal<const AdInfo&, const AdError&> DisplayFailed;
    Signal<const AdInfo&> RevenuePaid;
    Signal<const AdInfo&> Clicked;
    Signal<const AdInfo&> RewardReceived;
    Signal<const AdInfo&> Hidden;
};

/// The ad-mediation SDK. The publisher's suite starts it.
class IAdMediation {
public:
    static std::unique_ptr<IAdMediation> CreateDefault();
    virtual ~IAdMediation() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Interstitials and rewarded videos. Each load is good for one show.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, const std::string& placement, const Json& customData) = 0;

    /// A banner loads only while it is shown.
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner() = 0;
    /// In canvas units. A width of -1 stands for the screen's.
    virtual float AdaptiveBannerHeight(float width = -1) const = 0;

    /// Lets the player choose again how their data is used. Done when the form closes; fails when it cannot open.
    virtual Future<> ShowConsentForm() = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void ShowDebugger() = 0;

    AdEvents& Events(AdFormat format) { return _events.at(static_cast<std::size_t>(format)); }

    Signal<> OnSdkInitialized;

private:
    std::array<AdEvents, 3> _events;
};

} // namespace platform
