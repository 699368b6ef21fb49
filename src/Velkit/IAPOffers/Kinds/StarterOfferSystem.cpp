/*
 * Sells starter packs in turn, with a duration from the settings for each, and keeps the place in
 * the sequence in saved variables. InitializeOffer() turns these into _activeOfferData at start,
 * on a reset and after a remote payload. Nothing here runs on a timer: HasAvailableOffers() moves
 * to the next pack when it finds the time run out, so asking can change what is on sale. A
 * purchase closes the sequence, and the one-time offer with it.
 */
#include "Velkit/IAPOffers/Kinds/StarterOfferSystem.h"

namespace velkit {

void StarterOfferSystem::Initialize() {
    OfferKind::Initialize();
    InitializeOffer();
}

void StarterOfferSystem::InitializeOffer() {
    // An end time of 0 means that no sale has begun: pack 0 is taken and its time starts.
    // Otherwise the saved place is taken up again and the end time stays.
    const bool hasStarted = _dbEndTime.GetValue() != 0;
    SetActiveOffer(hasStarted ? _dbCurrentUsage.GetValue() : 0);
    if (!hasStarted) {
        SetEndTime();
    }
}

bool StarterOfferSystem::HasAvailableOffers() {
    if (!_activeOfferData || _dbIsStarterPackPurchased.GetValue() ||
        _dbCurrentUsage.GetValue() >= MaxAvailableOffers()) {
        return false;
    }
    // The sequence moves on even while the kind is switched off.
    return (TimeLeft() > 0 || TryUpdatingOffer()) && OfferKind::HasAvailableOffers();
}

OfferCards StarterOfferSystem::GetCurrentAvailableOffers() {
    return _activeOfferData ? OfferCards{Card(OfferData(), TimeLeft())} : OfferCards{};
}

const IAPOfferData& StarterOfferSystem::OfferData() const {
    return _config.OffersData.at(_activeOfferData ? _activeOfferData->Index : 0);
}

bool StarterOfferSystem::IsFullScreenOfferUnlocked() {
    return OfferKind::IsFullScreenOfferUnlocked() || _dbIsStarterPackPurchased.GetValue();
}

void StarterOfferSystem::ResetOffer() {
    if (!_dbIsStarterPackPurchased.GetValue() && !_config.StarterPacks.empty()) {
        // InitializeOffer() starts afresh when it finds the end time at 0, so both variables are
        // cleared first.
        _dbCurrentUsage.SetValue(0);
        _dbEndTime.SetValue(0);
        InitializeOffer();
    }
}

IAPPurchaseResponseData StarterOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    // Set before the notice goes out, so that a listener asking HasAvailableOffers() gets false.
    _dbIsStarterPackPurchased.SetValue(true);
    NotifyIAPPurchase();
    return IAPPurchaseResponseData(false);
}

bool StarterOfferSystem::HasOneTimeOfferAvailable() {
    // The optional counts as true when an offer was found, position 0 included.
    return CanShowOneTimeOffer() && !HasAvailableOffers() && GetOfferIndex(_config.OneTimeOfferID);
}

BaseIAPViewData StarterOfferSystem::GetOneTimeOffer() {
    const std::optional<int> index = GetOfferIndex(_config.OneTimeOfferID);
    return index && CanShowOneTimeOffer() ? Card(_config.OffersData[*index]) : BaseIAPViewData{};
}

void StarterOfferSystem::InitializeDefaultValues(StarterOfferSystemRemoteData& defaults) const {
    defaults.MaxOffersToShow = _config.MaxOffersToShow;
    defaults.IsOneTimePackEnabled = _config.IsOneTimePackEnabled;
    defaults.StarterPacks = _config.StarterPacks;
}

/// A sale that is running keeps its end.
void StarterOfferSystem::ReadDataFromCloud(const StarterOfferSystemRemoteData& data) {
    _config.MaxOffersToShow = data.MaxOffersToShow;
    _config.IsOneTimePackEnabled = data.IsOneTimePackEnabled;
    _config.StarterPacks = data.StarterPacks;
    InitializeOffer();
    RefreshListeners();
}

int StarterOfferSystem::MaxAvailableOffers() const {
    // Five to show with three packs gives 3; a negative setting gives 0, which stops the sales.
    return std::clamp(_config.MaxOffersToShow, 0, static_cast<int>(_config.StarterPacks.size()));
}

bool StarterOfferSystem::CanShowOneTimeOffer() const {
    return _config.IsOneTimePackEnabled && !_dbIsStarterPackPurchased.GetValue() && !IsPayer();
}

std::optional<int> StarterOfferSystem::GetOfferIndex(int id) const {
    const auto& offers = _config.OffersData;
    const auto found = std::ranges::find(offers, id, &IAPOfferData::OfferID);
    return found == offers.end() ? std::nullopt : std::optional(static_cast<int>(found - offers.begin()));
}

void StarterOfferSystem::SetActiveOffer(int index) {
    if (MaxAvailableOffers() == 0) {
        return;
    }
    // A saved place past the end takes the last pack: place 4 with three on offer gives index 2.
    const StarterPackData& pack = _config.StarterPacks[std::clamp(index, 0, MaxAvailableOffers() - 1)];
    if (const std::optional<int> offerIndex = GetOfferIndex(pack.Id)) {
        _activeOfferData = {*offerIndex, pack};
    } else {
        Log::Error("Offer ID {} not found in _OffersData", pack.Id);
    }
}

void StarterOfferSystem::SetEndTime() {
    if (_activeOfferData) {
        _dbEndTime.SetValue(SecondsFromNow(_activeOfferData->Data.Duration));
    }
}

bool StarterOfferSystem::TryUpdatingOffer() {
    const int next = std::max(_dbCurrentUsage.GetValue(), 0) + 1;
    // The last pack's place isn't moved past: with three packs, place 2 gives 3, and the sequence
    // is over.
    if (next >= MaxAvailableOffers()) {
        return false;
    }
    _dbCurrentUsage.SetValue(next);
    // SetEndTime() reads the duration from the pack chosen here, and counts from now, not from the
    // old pack's end.
    SetActiveOffer(next);
    SetEndTime();
    return true;
}

} // namespace velkit
