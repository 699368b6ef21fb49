/*
 * Keeps the starter sale's lasting state in three saved variables and derives the current pack
 * from them and the settings. The remote record mirrors three of the settings, and
 * ReadDataFromCloud() copies them over before the pack is chosen again. The one-time offer opens
 * once no pack is on sale, provided that none was bought.
 */
#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

struct StarterPackData {
    /// The OfferID of one of the system's offers.
    int Id = 0;
    // In seconds, counted from when the pack goes on sale.
    int Duration = 0;
    RECORD_FIELDS(Id, Duration);
};

struct StarterOfferConfig : OfferSystemConfig {
    int MaxOffersToShow = 1;
    bool IsOneTimePackEnabled = false;
    // An OfferID, looked up in OffersData, not a position. The remote record has no field for it.
    int OneTimeOfferID = 999;
    std::vector<StarterPackData> StarterPacks;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, MaxOffersToShow, IsOneTimePackEnabled, OneTimeOfferID, StarterPacks);
};

struct StarterOfferSystemRemoteData : BaseOfferSystemRemoteData {
    int MaxOffersToShow = 1;
    bool IsOneTimePackEnabled = false;
    std::vector<StarterPackData> StarterPacks;
    RECORD_FIELDS_WITH_BASE(BaseOfferSystemRemoteData, MaxOffersToShow, IsOneTimePackEnabled, StarterPacks);
};

/// Starter packs, on sale one after another until one is bought; and then, for a player who has never paid, the
/// one-time offer.
class StarterOfferSystem final : public OfferKind<StarterOfferConfig, StarterOfferSystemRemoteData> {
public:
    StarterOfferSystem() : OfferKind(velkit::OfferType::Starter) {}

    void Initialize() override;
    bool HasAvailableOffers() override;
    OfferCards GetCurrentAvailableOffers() override;
    const IAPOfferData& OfferData() const override;

    bool IsFullScreenOfferUnlocked() override;
    void ResetOffer() override;
    FullScreenOfferData GetFullScreenOffer() override { return OwnFullScreenOffer(); }
    IAPOfferButtonViewData GetOfferButtonViewData() override { return ButtonViewData(_dbEndTime); }
    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;

    // Asks HasAvailableOffers() too, and so may move the sequence on. GetOneTimeOffer() doesn't
    // check that the packs are over.
    bool HasOneTimeOfferAvailable();
    BaseIAPViewData GetOneTimeOffer();

private:
    struct StarterPackIndexData {
        /// Of the pack's offer.
        int Index = 0;
        StarterPackData Data;
    };

    void InitializeDefaultValues(StarterOfferSystemRemoteData& defaults) const override;
    void ReadDataFromCloud(const StarterOfferSystemRemoteData& data) override;

    int MaxAvailableOffers() const;
    std::int64_t TimeLeft() const { return SecondsUntil(_dbEndTime); }
    bool CanShowOneTimeOffer() const;
    std::optional<int> GetOfferIndex(int id) const;

    void InitializeOffer();
    void SetActiveOffer(int index);
    void SetEndTime();
    bool TryUpdatingOffer();

    // When the current pack's sale ends; 0 while none has begun.
    DBLong _dbEndTime{"StarterOfferEndTime"};
    /// How many packs have been moved past.
    DBInt _dbCurrentUsage{"StarterOfferCurrentUsage"};
    DBBool _dbIsStarterPackPurchased{"StarterPackPurchased"};
    // Empty until a pack's offer has been found in OffersData. It isn't saved, but rebuilt from
    // _dbCurrentUsage.
    std::optional<StarterPackIndexData> _activeOfferData;
};

} // namespace velkit
