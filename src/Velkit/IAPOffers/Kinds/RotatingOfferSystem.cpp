/*
 * Runs a timed rotation over a list of active offers, kept as positions in OffersData. The stored
 * index points into that list, and an index equal to its length means it is used up. Reading
 * cards, the full-screen offer or the button data first lets UpdateData() apply an expired timer,
 * while purchases and resets move the index directly.
 */
#include "Velkit/IAPOffers/Kinds/RotatingOfferSystem.h"

namespace velkit {

RotatingOfferSystem::RotatingOfferSystem() : OfferKind(velkit::OfferType::Rotating) {
    BuildActiveOffers(_config.DefaultProductIDs);
}

bool RotatingOfferSystem::HasAvailableOffers() {
    return IsFullScreenOfferUnlocked() && _config.CanShowOffers && HasCurrentOffer();
}

OfferCards RotatingOfferSystem::GetCurrentAvailableOffers() {
    UpdateData();
    return HasCurrentOffer() ? OfferCards{Card(OfferData(), TimeLeft())} : OfferCards{};
}

const IAPOfferData& RotatingOfferSystem::OfferData() const {
    // Throws once the list is used up, so check HasCurrentOffer() first.
    return _config.OffersData.at(_activeOfferIndices.at(OfferIndex()));
}

FullScreenOfferData RotatingOfferSystem::GetFullScreenOffer() {
    UpdateData();
    return OwnFullScreenOffer();
}

IAPOfferButtonViewData RotatingOfferSystem::GetOfferButtonViewData() {
    UpdateData();
    return ButtonViewData(_dbCurrentOfferEndTime);
}

IAPPurchaseResponseData RotatingOfferSystem::PurchaseSucceeded(IAPInteractionContext context) {
    // The index may step past the end on purpose: with three offers, buying the one at index 2
    // stores 3, and HasCurrentOffer() turns false.
    StartSale(OfferIndex() + 1, 0);
    NotifyIAPPurchase();
    if (!HasCurrentOffer()) {
        return IAPPurchaseResponseData(false);
    }
    BaseIAPViewData next = Card(OfferData(), TimeLeft());
    if (context == IAPInteractionContext::FullScreenOffer) {
        next.IAPViewConfigs = &OfferData().IAPFullScreenViewConfigs;
    }
    return {next, true};
}

/// The rotation may have left that offer since, and must not then skip the one now on sale.
void RotatingOfferSystem::PurchaseRecovered(std::string_view productId) {
    if (HasCurrentOffer() && OfferData().IAPData().ProductId() == productId) {
        OfferKind::PurchaseRecovered(productId);
    }
}

void RotatingOfferSystem::ResetRotatingOffer() {
    StartSale(0, 0);
}

void RotatingOfferSystem::InitializeDefaultValues(RotatingOfferSystemRemoteData& defaults) const {
    defaults.ActiveProductIds = _config.DefaultProductIDs;
}

void RotatingOfferSystem::ReadDataFromCloud(const RotatingOfferSystemRemoteData& data) {
    // The stored index is kept, so under a new list it may point to a different offer or past the
    // end. Listeners are refreshed only after the rebuild, to see the new list.
    BuildActiveOffers(data.ActiveProductIds.empty() ? _config.DefaultProductIDs : data.ActiveProductIds);
    RefreshListeners();
}

void RotatingOfferSystem::BuildActiveOffers(const std::vector<int>& ids) {
    std::map<int, int> positionsById;
    for (int position = 0; const IAPOfferData& offer : _config.OffersData) {
        positionsById[offer.OfferID] = position++;
    }
    _activeOfferIndices.clear();
    // The order of the ids becomes the order of rotation, and ids without a matching offer are
    // dropped.
    for (const int id : ids) {
        if (positionsById.contains(id)) {
            _activeOfferIndices.push_back(positionsById[id]);
        }
    }
}

/// One step at most, however long the player was away.
void RotatingOfferSystem::UpdateData() {
    if (!HasCurrentOffer()) {
        return;
    }
    // Zero means that no sale has been started, so the clock starts on the current offer instead
    // of counting it as expired.
    if (_dbCurrentOfferEndTime.GetValue() == 0) {
        StartSale(OfferIndex(), _dbUnpurchasedOffers);
    } else if (TimeLeft() <= 0) {
        RotateOffer();
    }
}

void RotatingOfferSystem::RotateOffer() {
    // The counter is 1 after an unsold step forward, which makes the next step go back. From index
    // 0 the unsold offers run 0, 1, 0, 1; after a purchase at 0 they run 1, 2, 1, 2. At the last
    // index the step goes back in any case, and a single offer just restarts.
    const bool stepsForward = _dbUnpurchasedOffers.GetValue() != 1 && OfferIndex() + 1 < ActiveOffersCount();
    if (stepsForward) {
        StartSale(OfferIndex() + 1, 1);
    } else {
        StartSale(std::max(OfferIndex() - 1, 0), 0);
    }
}

void RotatingOfferSystem::StartSale(int offerIndex, int unpurchasedOffers) {
    _dbRotatingOfferIndex.SetValue(offerIndex);
    _dbUnpurchasedOffers.SetValue(unpurchasedOffers);
    _dbCurrentOfferEndTime.SetValue(SecondsFromNow(_config.DurationToUpdateOffer));
}

} // namespace velkit
