#pragma once

#include "Velkit/IAP/BaseIAPViewConfig.h"
#include "Velkit/IAP/IAPCatalogue.h"

namespace velkit {

/// One offer of an offer system: a catalogue entry, and how it looks wherever it is shown.
struct IAPOfferData {
    int OfferID = 0;
    /// The name of the catalogue entry.
    std::string Entry;
    int DiscountPercentage = 0;
    velkit::IAPFullScreenViewConfigs IAPFullScreenViewConfigs;
    IAPBundleViewConfigs IAPCardViewConfigs;
    /// The picture on its home button.
    Sprite OfferButtonContainer;

    const velkit::IAPData& IAPData() const { return IAPCatalogue::Get().Entry(Entry); }

    RECORD_FIELDS(OfferID, Entry, DiscountPercentage, IAPFullScreenViewConfigs, IAPCardViewConfigs,
                  OfferButtonContainer);
};

} // namespace velkit
