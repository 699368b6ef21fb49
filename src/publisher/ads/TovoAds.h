#pragma once

#include "publisher/core/ITovoModule.h"

namespace publisher {

/// The publisher's ads runtime: keeps one ad of each format loaded, and shows one at a time.
/// Every call throws when ads are switched off in config/TovoAds.json, and fails until the runtime has started.
class TovoAds {
public:
    /// The module that starts it, for `TovoCore::AddModule`.
    static std::unique_ptr<ITovoModule> CreateModule();

    static bool IsInterstitialReady();
    /// When it answers true, `onClosed` follows once: when the ad is hidden, or fails to display.
    static bool TryShowInterstitial(const std::string& placement, Action onClosed, const Json& additionalData = {});
    /// The same; `onRewarded` comes first, if the reward is earned.
    static bool TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed,
                                const Json& reward = {}, const Json& additionalData = {});

    static bool ShowBanner();
    static void HideBanner();
};

} // namespace publisher
