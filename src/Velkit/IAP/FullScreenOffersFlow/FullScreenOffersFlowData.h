#pragma once

#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Rewards/RewardType.h"

namespace velkit {

/// When the remove-ads offer follows interstitials: every so many, or at given lifetime counts.
NAMED_ENUM(TriggerType, Frequency, Fixed);

/// Counts towards each of its points in turn; the last one repeats.
struct ResourceViewClickData {
    RewardType ResourceType = RewardType::Coin;
    std::vector<int> TriggerPoints;
    int ClickCount = 0;
    int ThresholdIndex = 0;

    /// Counts one more. True when that reaches the point and `canFire`; the count then starts on the next point.
    bool Count(bool canFire = true);

    RECORD_FIELDS(ResourceType, TriggerPoints, ClickCount, ThresholdIndex);
};

struct FullScreenOffersFlowRemoteData : BaseRemoteData {
    bool CanShowAutoFullScreenOffers = false;
    bool CanShowFullScreenOfferOnResumeGameplay = false;
    bool CanShowFullScreenOfferOnResumeHome = false;
    bool CanShowFullScreenOfferOnLevelComplete = false;
    bool CanShowContextualFullScreenOffer = false;
    bool CanShowFullScreenOfferOnInterClosed = false;
    /// The name of a TriggerType, in any case.
    std::string RemoveAdsOfferTriggerType;
    ResourceViewClickData RemoveAdsOfferTriggerData;

    void Validate() const { Require(!RemoveAdsOfferTriggerData.TriggerPoints.empty(), "TriggerPoints is empty"); }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, CanShowAutoFullScreenOffers, CanShowFullScreenOfferOnResumeGameplay,
                            CanShowFullScreenOfferOnResumeHome, CanShowFullScreenOfferOnLevelComplete,
                            CanShowContextualFullScreenOffer, CanShowFullScreenOfferOnInterClosed,
                            RemoveAdsOfferTriggerType, RemoveAdsOfferTriggerData);
};

struct FullScreenOffersFlowConfig {
    int MaxFullScreenOffersToShow = 1;
    /// A resource without an entry always opens the shop.
    std::vector<ResourceViewClickData> ResourceViewsClickData;
    FullScreenOffersFlowRemoteData Defaults;

    RECORD_FIELDS(MaxFullScreenOffersToShow, ResourceViewsClickData, Defaults);
};

} // namespace velkit
