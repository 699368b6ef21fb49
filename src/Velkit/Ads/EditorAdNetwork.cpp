/*
 * Imitates an ad network without showing anything. Each show logs and reports a start at once; the
 * rewarded ad and the interstitial also report success after a short delay. It refuses no request,
 * so a caller's failure path is not exercised through it.
 */
#include "Velkit/Ads/EditorAdNetwork.h"

#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float WatchSeconds = 0.3f;

} // namespace

void EditorAdNetwork::Initialize() {
    Log::Info("[EditorAdNetwork] Initialize");
}

bool EditorAdNetwork::ShowRewardedAd(const std::string& /*placement*/, AdCallback callback, Action onClose) {
    Log::Info("[EditorAdNetwork] ShowRewardedAd");
    // Captured by value, as the parameters are gone when the delay ends.
    tween::DelayedCall(*this, WatchSeconds, [callback, onClose] {
        Invoke(callback, true);
        Invoke(onClose);
    });
    return true;
}

bool EditorAdNetwork::ShowInterstitial(const std::string& /*placement*/, AdCallback callback) {
    Log::Info("[EditorAdNetwork] ShowInterstitial");
    tween::DelayedCall(*this, WatchSeconds, [callback] { Invoke(callback, true); });
    return true;
}

bool EditorAdNetwork::ShowBanner(const std::string& /*placement*/) {
    Log::Info("[EditorAdNetwork] ShowBanner");
    return true;
}

void EditorAdNetwork::HideBanner(const std::string& /*placement*/) {
    Log::Info("[EditorAdNetwork] HideBanner");
}

} // namespace velkit
