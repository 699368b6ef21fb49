#pragma once

#include "Velkit/IAP/IIAPListener.h"

namespace velkit {

/// What the shop has on its shelves. An answer that is not `IsOffer()` means no card.
class IMarketSystem {
public:
    using Packs = OrderedMap<RewardType, std::vector<BaseIAPViewData>>;

    virtual ~IMarketSystem() = default;

    /// The single packs, by what they hold.
    virtual const Packs& GetMarketPacks() const = 0;
    virtual BaseIAPViewData GetRemoveAdsOffer() const = 0;
    virtual BaseIAPViewData GetNoAdsBundleOffer() const = 0;
    /// The bundles.
    virtual std::vector<BaseIAPViewData> GetAvailableOffers() const = 0;
    virtual BaseIAPViewData GetDailyGift() const = 0;
    virtual BaseIAPViewData GetRVOffer() const = 0;
    virtual BaseIAPViewData GetLimitedMarketOffer() const = 0;
    virtual std::vector<BaseIAPViewData> GetBattlePassOffer() const = 0;
    virtual BaseIAPViewData GetOneTimeOffer() const = 0;
};

} // namespace velkit
