/*
 * Carries what the offer kinds share: the stored unlock flag and cool-down that gate a full-screen
 * offer opening by itself, and the building of cards and button data from the settings.
 * Configuration is read through the virtual Settings() at each use, so a changed setting counts
 * from the next call. An automatic offer has to pass the unlock check, the cool-down and
 * HasAvailableOffers(); once it is shown, AutoFullScreenOfferShown() closes that gate for the
 * configured time.
 */
#include "Velkit/IAPOffers/BaseOfferSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Utility/TimeUtility.h"

namespace velkit {

// Both storage keys start with the name of the kind, which keeps the kinds' states apart. Renaming
// a kind would leave its saved timer and flag behind.
BaseOfferSystem::BaseOfferSystem(velkit::OfferType type)
    : _OfferType(type), _DbAutoFullScreenCoolDownTimer(fmt::format("{}FullScreenCoolDownEnd", NameOf(type))),
      _DbIsFullScreenOfferUnlocked(fmt::format("{}FullScreenUnlocked", NameOf(type))) {}

bool BaseOfferSystem::Sells(std::string_view productId) const {
    return std::ranges::any_of(Settings().OffersData,
                               [&](const IAPOfferData& offer) { return offer.IAPData().ProductId() == productId; });
}

bool BaseOfferSystem::IsFullScreenOfferUnlocked() {
    if (Systems().LevelSystem().MaxUnlockedLevelForView() < Settings().AutoFullScreenOfferUnlockingLevel) {
        return false;
    }
    // Payers get their yes without the flag being stored. For others it is stored before the
    // reset, so a ResetOffer() that asks again does not start a second reset.
    if (!_DbIsFullScreenOfferUnlocked.GetValue() && !IsPayer()) {
        _DbIsFullScreenOfferUnlocked.SetValue(true);
        ResetOffer();
    }
    return true;
}

bool BaseOfferSystem::CanAutoShowFullScreenOffer() {
    return IsFullScreenOfferUnlocked() && CoolDownTimeLeft() <= 0 && HasAvailableOffers();
}

void BaseOfferSystem::AutoFullScreenOfferShown() {
    _DbAutoFullScreenCoolDownTimer.SetValue(SecondsFromNow(Settings().AutoFullScreenOfferCoolDownDuration));
}

IAPPurchaseResponseData BaseOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    return IAPPurchaseResponseData(true);
}

BaseIAPViewData BaseOfferSystem::Card(const IAPOfferData& offer, std::int64_t timeLeft, int limitLeft) {
    // The card is given addresses inside the offer, so pass an element of the settings, not a
    // temporary.
    return {&offer.IAPData(), *this, &offer.IAPCardViewConfigs, timeLeft, limitLeft};
}

OfferCards BaseOfferSystem::AllCards(std::int64_t timeLeft, int limitLeft) {
    OfferCards cards;
    for (const IAPOfferData& offer : Settings().OffersData) {
        cards.push_back(Card(offer, timeLeft, limitLeft));
    }
    return cards;
}

OfferCards BaseOfferSystem::CardsAt(const std::vector<int>& positions, std::int64_t timeLeft) {
    OfferCards cards;
    for (const int position : positions) {
        // A position outside OffersData throws here.
        cards.push_back(Card(Settings().OffersData.at(position), timeLeft));
    }
    return cards;
}

IAPOfferButtonViewData BaseOfferSystem::ButtonViewData(std::int64_t endTime) const {
    const IAPOfferData& offer = OfferData();
    return {offer.IAPData().ProductId(), offer.OfferButtonContainer, endTime, offer.DiscountPercentage};
}

void BaseOfferSystem::RefreshListeners() {
    if (_ButtonListener) {
        _ButtonListener->ShowLimitedOfferButton();
    }
    if (_FullScreenViewListener && HasAvailableOffers()) {
        _FullScreenViewListener->RefreshView();
    } else if (_FullScreenViewListener) {
        _FullScreenViewListener->HideView();
    }
}

bool BaseOfferSystem::IsPayer() {
    return Systems().IAPSystem().IsPayer();
}

std::int64_t BaseOfferSystem::SecondsFromNow(int seconds) {
    return TimeUtility::CurrentEpochTime() + seconds;
}

std::int64_t BaseOfferSystem::SecondsUntil(std::int64_t epochTime) {
    return TimeUtility::SecondsUntil(epochTime);
}

} // namespace velkit
