/*
 * Turns the separate callbacks of TovoAds into the single answer that IAdNetwork promises. A
 * refused rewarded ad is answered here with false, whereas a refused interstitial leaves its
 * callback unused and tells the caller through the return value alone.
 */
#include "Velkit/Ads/MediationAdNetwork.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Analytics/AnalyticsTracker.h"
#include "Velkit/Configurations/Systems.h"
#include "publisher/ads/TovoAds.h"

namespace velkit {
namespace {

using publisher::TovoAds;

Json ExtraData() {
    Json data;
    data["mission_data"] = ToJson(AnalyticsTracker::GetMissionData());
    return data;
}

void ReportFailure(std::string_view adType, const std::string& placement) {
    Json data;
    data["placement"] = placement;
    data["fail_reason"] = "display_fail";
    // The type "rv" gives the event name "rv_opportunity_failed".
    Systems().AnalyticsSystem().LogUIInteraction(fmt::format("{}_opportunity_failed", adType), "", placement, "", data);
}

} // namespace

bool MediationAdNetwork::ShowRewardedAd(const std::string& placement, AdCallback callback, Action onClose) {
    // Both closures outlive this call and must see the same flag, hence the shared pointer. If the
    // video closes with no reward reported, the flag is still false and that is what the callback
    // hears.
    const auto isRewarded = std::make_shared<bool>(false);
    const auto onRewarded = [isRewarded] { *isRewarded = true; };
    const auto onClosed = [isRewarded, callback, onClose] {
        Invoke(callback, *isRewarded);
        Invoke(onClose);
    };
    if (TovoAds::TryShowRewarded(placement, onRewarded, onClosed, {}, ExtraData())) {
        return true;
    }
    ReportFailure("rv", placement);
    Invoke(callback, false);
    return false;
}

bool MediationAdNetwork::ShowInterstitial(const std::string& placement, AdCallback callback) {
    // Having no ad ready is an ordinary refusal and is not logged as a display failure.
    if (!TovoAds::IsInterstitialReady()) {
        return false;
    }
    const auto onClosed = [callback] { Invoke(callback, true); };
    if (TovoAds::TryShowInterstitial(placement, onClosed, ExtraData())) {
        return true;
    }
    ReportFailure("inter", placement);
    return false;
}

bool MediationAdNetwork::ShowBanner(const std::string& /*placement*/) {
    return TovoAds::ShowBanner();
}

void MediationAdNetwork::HideBanner(const std::string& /*placement*/) {
    TovoAds::HideBanner();
}

} // namespace velkit
