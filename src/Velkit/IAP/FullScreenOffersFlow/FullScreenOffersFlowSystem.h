#pragma once

#include "Velkit/Ads/IInterstetialAdListener.h"
#include "Velkit/App/IApplicationState.h"
#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOfferData.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowData.h"
#include "Velkit/IAP/FullScreenOffersFlow/IResourceViewClickListener.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Variables/DBVariable.h"

#include <deque>

namespace velkit {

/// Decides when an offer takes the whole screen: on arriving home, on resuming, on a tap on a resource, and after
/// interstitials.
class FullScreenOffersFlowSystem : public Object,
                                   public IPreInitializor,
                                   public IResourceViewClickListener,
                                   public IInterstetialAdListener,
                                   public IFullScreenOfferListener,
                                   public IApplicationState {
public:
    void PreInitialize() override;
    void Initialize();

    std::deque<PopupEntry> GetFullScreenOffers(LoadHomeContextType context);
    void OnApplicationResumed() override;
    void ResourceViewClicked(const ResourceViewClickSourceData& sourceData) override;
    void ShowInterstetialAd(int watchedCount) override;

    void OfferPurchased() override;
    void OfferClosed() override;

    // The live values, for the developer options.
    FullScreenOffersFlowRemoteData& Settings() { return *_remoteData; }
    OrderedMap<RewardType, ResourceViewClickData>& ResourceViewsClickData() { return _resourceViewsClickDataDict; }
    ResourceViewClickData& InterTriggerData() { return _removeAdsOfferTriggerData; }

private:
    void TakeTrigger();
    /// False when the offer is no longer on sale.
    bool ShowFullScreenOffer(FullScreenOfferData offer, FullScreenOfferContext context, std::string trigger);
    bool CanShowOnResume() const;
    bool ReachesFixedPoint(int watchedCount);
    void QueueRemoveAdsOffer();
    void ShowRemoveAdsOffer();
    void ShowMarket();
    void ResumeLevel();

    FullScreenOffersFlowConfig _config = LoadConfig<FullScreenOffersFlowConfig>("FullScreenOffersFlow");
    RemoteTopic<FullScreenOffersFlowRemoteData> _remoteData{"FullScreenOffers_System"};
    TriggerType _removeAdsOfferTriggerType = TriggerType::Frequency;
    ResourceViewClickData _removeAdsOfferTriggerData;
    DBInt _dbFixedTriggerDataIndex{"FixedTriggerDataIndex"};

    OrderedMap<RewardType, ResourceViewClickData> _resourceViewsClickDataDict;
    /// The tap that the open offer answers, which goes on to the shop unless the offer is bought.
    std::optional<ResourceViewClickSourceData> _sourceData;
    bool _isTimePaused = false;
    bool _isPopupQueued = false;
};

} // namespace velkit
