/*
 * Owns the offer systems and answers the shop, the carousels, the home buttons and the full-screen
 * flow by forwarding to them. Queries about the limited offer go through
 * GetAvailableLimitedOfferType(), which chooses between starter and rotating and stores its
 * choice, so asking can change saved state. The carousels instead gather cards from the whole
 * registry in order of priority. Run PreInitialize() and Initialize() through this class, as it
 * passes both on in registry order.
 */
#include "Velkit/IAPOffers/IAPOffersSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"
#include "Velkit/IAPOffers/Kinds/GiftOfferSystems.h"
#include "Velkit/IAPOffers/Kinds/PiggyBankOfferSystem.h"
#include "Velkit/IAPOffers/Kinds/RemoveAdsOfferSystem.h"
#include "Velkit/IAPOffers/Kinds/RotatingOfferSystem.h"
#include "Velkit/IAPOffers/Kinds/StandingOfferSystems.h"
#include "Velkit/IAPOffers/Kinds/StarterOfferSystem.h"

namespace velkit {
namespace {

template <class... Kinds> std::vector<std::unique_ptr<BaseOfferSystem>> MakeSystems() {
    // Filled by push_back because an initializer list would have to copy its elements, and a
    // unique_ptr cannot be copied. The fold keeps the order of the template arguments.
    std::vector<std::unique_ptr<BaseOfferSystem>> systems;
    (systems.push_back(std::make_unique<Kinds>()), ...);
    return systems;
}

} // namespace

// The order matters in two places: PurchaseRecovered() picks the first system that sells a
// product, and carousel systems of equal priority keep this order.
IAPOffersSystem::IAPOffersSystem()
    : _offersSystem(MakeSystems<FreeDailyOfferSystem, StarterOfferSystem, ConstantOfferSystem, RVOfferSystem,
                                RemoveAdsOfferSystem, RotatingOfferSystem, LevelFailOfferSystem, BattlePassOfferSystem,
                                PiggyBankOfferSystem, LivesOfferSystem>()) {}

void IAPOffersSystem::PreInitialize() {
    for (const auto& system : _offersSystem) {
        system->PreInitialize();
    }
}

void IAPOffersSystem::Initialize() {
    for (const auto& system : _offersSystem) {
        system->Initialize();
    }
}

BaseOfferSystem& IAPOffersSystem::GetOffer(OfferType type) const {
    const auto found = std::ranges::find(_offersSystem, type, &BaseOfferSystem::OfferType);
    if (found == _offersSystem.end()) {
        throw ArgumentError(fmt::format("There is no offer system of the kind {}", NameOf(type)));
    }
    return **found;
}

void IAPOffersSystem::PurchaseRecovered(std::string_view productId) const {
    // A product that no system sells is passed over silently.
    const auto owner = std::ranges::find_if(_offersSystem, [&](const auto& each) { return each->Sells(productId); });
    if (owner != _offersSystem.end()) {
        (*owner)->PurchaseRecovered(productId);
    }
}

// More than a query: it stores its answer, and the next call compares against it to notice the
// change from starter to rotating.
OfferType IAPOffersSystem::GetAvailableLimitedOfferType() {
    auto& starter = Get<StarterOfferSystem>();
    auto& rotating = Get<RotatingOfferSystem>();
    // Asked before the starter's availability, since the first yes may reset the starter and so
    // change what it has on sale. A payer never counts as locked out, whatever the level.
    const bool isStarterLocked = !starter.IsFullScreenOfferUnlocked() && !Systems().IAPSystem().IsPayer();

    OfferType type = OfferType::None;
    if (starter.HasAvailableOffers()) {
        type = OfferType::Starter;
    } else if (!isStarterLocked && rotating.HasAvailableOffers()) {
        type = OfferType::Rotating;
        // The rotation starts again from its first offer only when the previous answer was the
        // starter. On the next call the stored answer is already Rotating, so the rotation runs on
        // undisturbed; an answer of None in between also prevents the restart.
        if (_lastLimitedOfferType.GetValue() == static_cast<int>(OfferType::Starter)) {
            rotating.ResetRotatingOffer();
        }
    }
    _lastLimitedOfferType.SetValue(static_cast<int>(type));
    return type;
}

BaseIAPViewData IAPOffersSystem::GetLimitedMarketOffer() {
    const OfferType type = GetAvailableLimitedOfferType();
    // The one-time offer takes precedence: while it is available, no limited offer is returned
    // here.
    if (type == OfferType::None || Get<StarterOfferSystem>().HasOneTimeOfferAvailable()) {
        return {};
    }
    // For the rotating kind at(0) finds a card, because the list was just found to have a current
    // offer and a timed step stays inside the list.
    return GetOffer(type).GetCurrentAvailableOffers().at(0);
}

BaseIAPViewData IAPOffersSystem::GetOneTimeOffer() const {
    // The reverse of the limited offer: the one-time offer appears only while the starter has
    // nothing on sale.
    return HasAvailableOffer(OfferType::Starter) ? BaseIAPViewData{} : Get<StarterOfferSystem>().GetOneTimeOffer();
}

BaseIAPViewData IAPOffersSystem::GetNoAdsBundleOffer() const {
    // The setting is checked here alone; GetNoAdsBundleOfferDirectly() skips it but still returns
    // empty data once nothing is on sale.
    return Get<RemoveAdsOfferSystem>().CanShowNoAdsBundle() ? GetNoAdsBundleOfferDirectly() : BaseIAPViewData{};
}

BaseIAPViewData IAPOffersSystem::GetLevelFailOffer() const {
    // There is no availability check, so this throws if the system returns no cards.
    return GetOffer(OfferType::LevelFail).GetCurrentAvailableOffers().at(0);
}

OfferCards IAPOffersSystem::GetLevelFailOffers() const {
    return Carousel(&BaseOfferSystem::GetLevelFailOffers, &BaseOfferSystem::LevelFailOfferPriority);
}

OfferCards IAPOffersSystem::GetLifeDeductionOffers() const {
    return Carousel(&BaseOfferSystem::GetLifeDeductionOffers, &BaseOfferSystem::LifeDeductionOfferPriority);
}

/// The two candidates exclude each other, so there is never anything to sort by priority.
std::vector<FullScreenOfferData> IAPOffersSystem::GetAutoFullScreenOffersToShow() const {
    BaseOfferSystem& starter = GetOffer(OfferType::Starter);
    BaseOfferSystem& rotating = GetOffer(OfferType::Rotating);
    if (starter.CanAutoShowFullScreenOffer()) {
        return {starter.GetFullScreenOffer()};
    }
    // A starter that is on sale but still cooling down holds the rotating offer back too, so
    // nothing opens by itself in that time.
    if (!starter.HasAvailableOffers() && rotating.CanAutoShowFullScreenOffer()) {
        return {rotating.GetFullScreenOffer()};
    }
    return {};
}

FullScreenOfferData IAPOffersSystem::GetLimitedFullScreenOffer() {
    const OfferType type = GetAvailableLimitedOfferType();
    return type == OfferType::None ? FullScreenOfferData{} : GetOffer(type).GetFullScreenOffer();
}

FullScreenOfferData IAPOffersSystem::GetRemoveAdsFullScreenOffer() const {
    return GetOffer(OfferType::RemoveAds).GetFullScreenOffer();
}

void IAPOffersSystem::SetButtonListener(OfferType type, Ref<IFullScreenOfferButtonListener> listener) const {
    GetOffer(type).SetButtonListener(listener);
}

IAPOfferButtonData IAPOffersSystem::GetFullScreenOfferButtonData(OfferType type) const {
    return GetOffer(type).GetOfferButtonData();
}

IAPOfferButtonData IAPOffersSystem::GetLimitedFullScreenOfferButtonData() {
    const OfferType type = GetAvailableLimitedOfferType();
    return type == OfferType::None ? IAPOfferButtonData{} : GetFullScreenOfferButtonData(type);
}

OfferCards IAPOffersSystem::OffersOnSale(OfferType type) const {
    return HasAvailableOffer(type) ? GetOffer(type).GetCurrentAvailableOffers() : OfferCards{};
}

BaseIAPViewData IAPOffersSystem::OfferOnSale(OfferType type, std::size_t index) const {
    // Availability is asked before the cards are built, and an index past the end gives empty
    // data. With a single card, index 1 is empty rather than an error.
    const OfferCards cards = OffersOnSale(type);
    return index < cards.size() ? cards[index] : BaseIAPViewData{};
}

OfferCards IAPOffersSystem::Carousel(OfferCards (BaseOfferSystem::*cards)(),
                                     int (BaseOfferSystem::*priority)() const) const {
    // A multimap sorts by rank and keeps equal ranks in the order of insertion. Priorities 100, 0,
    // 100 put the second system first, then the first and the third. A map would drop the third.
    std::multimap<int, BaseOfferSystem*> byPriority;
    for (const auto& system : _offersSystem) {
        byPriority.emplace(std::invoke(priority, system), system.get());
    }
    OfferCards all;
    for (const auto& [rank, system] : byPriority) {
        // Calling through the member pointer still dispatches virtually, so each kind's own
        // override supplies the cards.
        std::ranges::copy(std::invoke(cards, system), std::back_inserter(all));
    }
    return all;
}

} // namespace velkit
