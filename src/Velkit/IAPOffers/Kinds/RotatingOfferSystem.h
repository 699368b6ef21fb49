#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

struct RotatingOfferConfig : OfferSystemConfig {
    int DurationToUpdateOffer = 0;
    /// OfferIDs, in the order of rotation.
    std::vector<int> DefaultProductIDs;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, DurationToUpdateOffer, DefaultProductIDs);
};

struct RotatingOfferSystemRemoteData : BaseOfferSystemRemoteData {
    /// When empty, the default list holds.
    std::vector<int> ActiveProductIds;
    RECORD_FIELDS_WITH_BASE(BaseOfferSystemRemoteData, ActiveProductIds);
};

/// The limited offer after the starter's. Unsold, it steps to and fro between two neighbours; a purchase moves it on,
/// until the list is used up.
class RotatingOfferSystem final : public OfferKind<RotatingOfferConfig, RotatingOfferSystemRemoteData> {
public:
    RotatingOfferSystem();

    bool HasAvailableOffers() override;
    OfferCards GetCurrentAvailableOffers() override;
    const IAPOfferData& OfferData() const override;
    FullScreenOfferData GetFullScreenOffer() override;
    IAPOfferButtonViewData GetOfferButtonViewData() override;

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;
    void PurchaseRecovered(std::string_view productId) override;
    void ResetRotatingOffer();

private:
    void InitializeDefaultValues(RotatingOfferSystemRemoteData& defaults) const override;
    void ReadDataFromCloud(const RotatingOfferSystemRemoteData& data) override;

    int OfferIndex() const { return std::max(_dbRotatingOfferIndex.GetValue(), 0); }
    int ActiveOffersCount() const { return static_cast<int>(_activeOfferIndices.size()); }
    bool HasCurrentOffer() const { return OfferIndex() < ActiveOffersCount(); }
    std::int64_t TimeLeft() const { return SecondsUntil(_dbCurrentOfferEndTime); }

    void BuildActiveOffers(const std::vector<int>& ids);
    void UpdateData();
    void RotateOffer();
    void StartSale(int offerIndex, int unpurchasedOffers);

    DBLong _dbCurrentOfferEndTime{"RotatingOfferEndTime"};
    DBInt _dbRotatingOfferIndex{"RotatingOfferIndex"};
    DBInt _dbUnpurchasedOffers{"UnpurchasedOffers"};
    /// Positions in OffersData.
    std::vector<int> _activeOfferIndices;
};

} // namespace velkit
