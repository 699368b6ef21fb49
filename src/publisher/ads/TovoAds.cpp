/*
 * Runs the ads on top of the mediation service. The module starts the shared AdsRuntime once the
 * SDK is ready, and the runtime then loads an interstitial and a rewarded ad and loads each again
 * after it closes or fails. TryShow stores the caller's callbacks, and the mediation events call
 * them. Both formats share one IsShowing flag and one pair of callbacks, so only one ad can be up
 * at a time. Banners bypass all that and go straight to the mediation.
 */
#include "publisher/ads/TovoAds.h"

#include "engine/tween/Tweens.h"
#include "platform/IAdMediation.h"
#include "publisher/ads/TovoMediationSettings.h"

namespace publisher {
namespace {

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

constexpr auto NotInitialized = "Tovo Ads is not initialized yet.";

struct TovoAdsSettings {
    bool IsEnabled = true;
    /// After a load that failed.
    float InterstitialReloadSeconds = 0;
    float RewardedReloadSeconds = 0;
    TovoMediationSettings Mediation;
    RECORD_FIELDS(IsEnabled, InterstitialReloadSeconds, RewardedReloadSeconds, Mediation);
};

platform::IAdMediation& Mediation() {
    return platform::Service<platform::IAdMediation>();
}

struct AdsRuntime : Object {
    // Must run only once, since each run subscribes the handlers again.
    void Start() {
        IsInitialized = true;
        KeepLoaded(AdFormat::Interstitial, Settings.Mediation.InterstitialAdUnit(), Settings.InterstitialReloadSeconds);
        KeepLoaded(AdFormat::Rewarded, Settings.Mediation.RewardedAdUnit(), Settings.RewardedReloadSeconds);
    }

    void KeepLoaded(AdFormat format, const std::string& adUnit, float reloadSeconds) {
        const auto load = [format, adUnit] { Mediation().Load(format, adUnit); };
        // Takes any arguments, so that it fits both Hidden and DisplayFailed. The showing state is
        // cleared and the next load requested before OnClosed runs, so the caller may try another
        // ad from there. Dropping OnRewarded means that a reward has to arrive before the ad
        // closes.
        const auto finish = [this, load](const auto&...) {
            IsShowing = false;
            OnRewarded = nullptr;
            load();
            InvokeOnce(OnClosed);
        };
        platform::AdEvents& events = Mediation().Events(format);
        events.LoadFailed.Subscribe(*this, [this, load, reloadSeconds](const AdInfo&, const AdError&) {
            // Each failure schedules one more load, so the attempts go on for as long as loading
            // fails.
            tween::DelayedCall(*this, reloadSeconds, load);
        });
        events.RewardReceived.Subscribe(*this, [this](const AdInfo&) { InvokeOnce(OnRewarded); });
        events.Hidden.Subscribe(*this, finish);
        events.DisplayFailed.Subscribe(*this, finish);
        load();
    }

    void RequireEnabled() const {
        if (!Settings.IsEnabled) {
            throw InvalidOperationError("Tovo Ads is not enabled! Enable it from the Tovo Settings Window.");
        }
    }

    bool CanServe() const {
        // Throws when ads are switched off, but only logs and answers false while the runtime has
        // not started.
        RequireEnabled();
        if (!IsInitialized) {
            Log::Error(NotInitialized);
        }
        return IsInitialized;
    }

    bool TryShow(AdFormat format, const std::string& placement, Action onRewarded, Action onClosed, const Json& data) {
        // On each false answer the callbacks are dropped without being called, so the caller has
        // to carry on by itself.
        if (!CanServe() || IsShowing) {
            return false;
        }
        if (!Mediation().IsReady(format)) {
            Log::Info("[Tovo Ads] {} ad is not ready.", NameOf(format));
            return false;
        }
        // The flag and the callbacks are set before Show, so an event raised during that call
        // already finds them.
        IsShowing = true;
        OnRewarded = std::move(onRewarded);
        OnClosed = std::move(onClosed);
        Mediation().Show(format, placement, data);
        return true;
    }

    TovoAdsSettings Settings = LoadConfig<TovoAdsSettings>("TovoAds");
    bool IsInitialized = false;
    bool IsShowing = false;
    Action OnRewarded;
    Action OnClosed;
};

AdsRuntime& Runtime() {
    return AppLocal<AdsRuntime>();
}

class AdsModule final : public ITovoModule {
public:
    /// The other modules do not wait for the mediation SDK.
    Routine Initialize(MainThreadDispatcher /*dispatcher*/, TovoCoreData /*coreData*/) override {
        if (!Runtime().Settings.IsEnabled) {
            co_return;
        }
        // An SDK that is already up will not announce itself again, so the runtime starts at once;
        // otherwise it waits for the event, and this routine ends without waiting.
        if (Mediation().IsInitialized()) {
            Runtime().Start();
        } else {
            Mediation().OnSdkInitialized.Subscribe(Runtime(), [] { Runtime().Start(); });
        }
    }
};

} // namespace

std::unique_ptr<ITovoModule> TovoAds::CreateModule() {
    return std::make_unique<AdsModule>();
}

bool TovoAds::IsInterstitialReady() {
    Runtime().RequireEnabled();
    if (!Runtime().IsInitialized) {
        // Asking too early is only a warning here, whereas trying to show an ad too early is
        // logged as an error.
        Log::Warning(NotInitialized);
        return false;
    }
    return Mediation().IsReady(AdFormat::Interstitial);
}

bool TovoAds::TryShowInterstitial(const std::string& placement, Action onClosed, const Json& additionalData) {
    return Runtime().TryShow(AdFormat::Interstitial, placement, {}, std::move(onClosed), additionalData);
}

bool TovoAds::TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed, const Json& reward,
                              const Json& additionalData) {
    // A copy, as the caller's data is const. A reward that is given replaces a "reward" already in
    // it; a null one leaves that in place.
    Json data = additionalData;
    if (!reward.IsNull()) {
        data["reward"] = reward;
    }
    return Runtime().TryShow(AdFormat::Rewarded, placement, std::move(onRewarded), std::move(onClosed), data);
}

bool TovoAds::ShowBanner() {
    if (!Runtime().CanServe()) {
        return false;
    }
    Mediation().ShowBanner(Runtime().Settings.Mediation.BannerAdUnit());
    // True means that the request was passed on, not that a banner is on screen.
    return true;
}

void TovoAds::HideBanner() {
    if (Runtime().CanServe()) {
        Mediation().HideBanner();
    }
}

} // namespace publisher
