#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

struct GiftOfferConfig : OfferSystemConfig {
    /// From one claim to the next.
    int Duration = 0;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, Duration);
};

/// A gift that comes back a fixed time after each claim. It is always on offer: its card does the counting down.
class GiftOfferSystem : public OfferKind<GiftOfferConfig> {
public:
    OfferCards GetCurrentAvailableOffers() override { return AllCards(TimeLeft()); }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext /*context*/) override {
        _dbEndTime.SetValue(SecondsFromNow(_config.Duration));
        return {Card(OfferData(), TimeLeft()), true};
    }

    std::int64_t TimeLeft() const { return SecondsUntil(_dbEndTime); }

protected:
    GiftOfferSystem(velkit::OfferType type, std::string_view endTimeKey) : OfferKind(type), _dbEndTime(endTimeKey) {}

private:
    DBLong _dbEndTime;
};

class FreeDailyOfferSystem final : public GiftOfferSystem {
public:
    FreeDailyOfferSystem() : GiftOfferSystem(velkit::OfferType::Free, "FreeDailyOfferEndTime") {}
};

/// The gift for watching a rewarded ad.
class RVOfferSystem final : public GiftOfferSystem {
public:
    RVOfferSystem() : GiftOfferSystem(velkit::OfferType::RV, "RVOfferStartTime") {}
};

} // namespace velkit
