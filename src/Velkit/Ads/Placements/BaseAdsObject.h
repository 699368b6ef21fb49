#pragma once

#include "Velkit/Ads/AdConfigs.h"
#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdNetwork.h"
#include "platform/IAdMediation.h"

namespace velkit {

/// One kind of ad, with its gates.
class BaseAdsObject : public Object {
public:
    virtual void Initialize(IAdNetwork& network) { _adNetwork = &network; }
    virtual bool ShowAd(const AdData& data) = 0;
    virtual void HideAd(const AdData& /*data*/) {}
    virtual bool IsAdUnlocked() const { return true; }
    virtual bool CanShowAd() const { return true; }

protected:
    IAdNetwork& Network() const;

    /// The payers' rules or the others', as the player is now.
    static const AdConfigs& Rules();
    /// Levels count from 0 here.
    static bool HasReachedLevel(int level);
    static bool AreAdsRemoved();
    static platform::AdEvents& EventsOf(platform::AdFormat format);
    /// The last entry repeats, also when a payload has made the list shorter.
    static int DelayAt(const std::vector<int>& delays, int index) { return delays.at(ClampTo(delays, index)); }
    static int ClampTo(const std::vector<int>& delays, int index);
    static double SecondsSince(DateTime localTime) { return WallClock::LocalNow().SecondsSince(localTime); }

private:
    Ref<IAdNetwork> _adNetwork;
};

} // namespace velkit
