#pragma once

#include "Velkit/IAP/IAPOfferData.h"
#include "Velkit/MainMenu/ButtonDirectionEnums.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/UI/Views.h"

namespace velkit {

/// What every kind's file in config/offers holds. Levels count from 1, and times are seconds.
struct OfferSystemConfig {
    bool CanShowOffers = true;
    int AutoFullScreenOfferUnlockingLevel = 0;
    int AutoFullScreenOfferCoolDownDuration = 0;
    Views FullScreenOfferView = Views::BasicFullScreenOffer;
    /// Among automatic full-screen offers; lower comes first.
    int Priority = 0;
    /// The side of the home screen that its button goes to.
    ButtonDirectionEnums MainMenuButtonDirection = ButtonDirectionEnums::Right;
    std::vector<IAPOfferData> OffersData;

    RECORD_FIELDS(CanShowOffers, AutoFullScreenOfferUnlockingLevel, AutoFullScreenOfferCoolDownDuration,
                  FullScreenOfferView, Priority, MainMenuButtonDirection, OffersData);
};

struct BaseOfferSystemRemoteData : BaseRemoteData {
    int AutoFullScreenOfferUnlockingLevel = 0;
    int AutoFullScreenOfferCoolDownDuration = 0;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, AutoFullScreenOfferUnlockingLevel, AutoFullScreenOfferCoolDownDuration);
};

} // namespace velkit
