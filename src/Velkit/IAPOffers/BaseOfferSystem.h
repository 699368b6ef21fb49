#pragma once

#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOfferData.h"
#include "Velkit/IAP/IIAPListener.h"
#include "Velkit/IAPOffers/OfferListeners.h"
#include "Velkit/IAPOffers/OfferSystemConfig.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

class BaseOfferSystem;

using OfferCards = std::vector<BaseIAPViewData>;

/// Which system a home button sells for, if any, and on which side it stands.
struct IAPOfferButtonData {
    Ref<BaseOfferSystem> OfferSystem;
    ButtonDirectionEnums MainMenuButtonDirection = ButtonDirectionEnums::Right;
};

struct IAPOfferButtonViewData {
    std::string ProductID;
    Sprite OfferButtonContainer;
    /// In epoch seconds.
    std::int64_t EndTime = 0;
    int DiscountPercentage = 0;
};

/// The offers of one kind: whether they are on sale, their cards, and what a purchase changes.
/// Kinds derive from `OfferKind`, which adds the config file and the remote topic.
class BaseOfferSystem : public Object, public IIAPListener, public IPreInitializor {
public:
    virtual void Initialize() { _stateSubscription.ClearAll(); }

    velkit::OfferType OfferType() const { return _OfferType; }
    int Priority() const { return Settings().Priority; }
    /// The developer options change the unlock level and the cool-down here.
    virtual OfferSystemConfig& Settings() = 0;
    virtual const OfferSystemConfig& Settings() const = 0;

    /// Asking may move a timed offer on.
    virtual bool HasAvailableOffers() { return Settings().CanShowOffers && !Settings().OffersData.empty(); }
    virtual OfferCards GetCurrentAvailableOffers() { return AllCards(); }
    virtual const IAPOfferData& OfferData() const { return Settings().OffersData.at(0); }
    bool Sells(std::string_view productId) const;

    // The two carousels. Lower priorities come first.
    virtual OfferCards GetLevelFailOffers() { return {}; }
    virtual OfferCards GetLifeDeductionOffers() { return {}; }
    virtual int LevelFailOfferPriority() const { return 100; }
    virtual int LifeDeductionOfferPriority() const { return 100; }

    /// The first yes to a player who has never paid resets the offer.
    virtual bool IsFullScreenOfferUnlocked();
    virtual void ResetOffer() {}
    bool CanAutoShowFullScreenOffer();
    /// Starts the cool-down.
    void AutoFullScreenOfferShown();
    std::int64_t CoolDownTimeLeft() const { return SecondsUntil(_DbAutoFullScreenCoolDownTimer); }
    virtual FullScreenOfferData GetFullScreenOffer() { return {}; }

    IAPOfferButtonData GetOfferButtonData() { return {*this, Settings().MainMenuButtonDirection}; }
    virtual IAPOfferButtonViewData GetOfferButtonViewData() { return ButtonViewData(0); }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;
    /// One of its products was paid for with no card waiting. The catalogue's rewards are already granted.
    virtual void PurchaseRecovered(std::string_view /*productId*/) { PurchaseSucceeded(IAPInteractionContext::Market); }

    velkit::StateSubscription<IIAPOfferPurchased>& StateSubscription() { return _stateSubscription; }
    void SetButtonListener(Ref<IFullScreenOfferButtonListener> listener) { _ButtonListener = listener; }
    void SetFullScreenViewListener(Ref<IIAPFullScreenViewListener> listener) { _FullScreenViewListener = listener; }

protected:
    explicit BaseOfferSystem(velkit::OfferType type);

    BaseIAPViewData Card(const IAPOfferData& offer, std::int64_t timeLeft = 0, int limitLeft = 0);
    OfferCards AllCards(std::int64_t timeLeft = 0, int limitLeft = 0);
    OfferCards CardsAt(const std::vector<int>& positions, std::int64_t timeLeft = 0);
    IAPOfferButtonViewData ButtonViewData(std::int64_t endTime) const;
    FullScreenOfferData OwnFullScreenOffer() const { return {_OfferType, Settings().FullScreenOfferView}; }

    void NotifyIAPPurchase() { _stateSubscription.Notify(&IIAPOfferPurchased::IAPOfferPurchased); }
    /// Brings the home button and the open view in line with changed settings.
    void RefreshListeners();

    static bool IsPayer();
    static std::int64_t SecondsFromNow(int seconds);
    /// Zero or less once the time has come.
    static std::int64_t SecondsUntil(std::int64_t epochTime);

private:
    velkit::OfferType _OfferType;
    DBLong _DbAutoFullScreenCoolDownTimer;
    DBBool _DbIsFullScreenOfferUnlocked;
    velkit::StateSubscription<IIAPOfferPurchased> _stateSubscription;
    Ref<IFullScreenOfferButtonListener> _ButtonListener;
    Ref<IIAPFullScreenViewListener> _FullScreenViewListener;
};

} // namespace velkit
