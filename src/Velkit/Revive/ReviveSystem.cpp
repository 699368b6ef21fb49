/*
 * Holds the rules of reviving: what a revive gives, what it costs and whether a free one is left.
 * A type's rewards come from the loaded config if it has an entry there, and otherwise from the
 * live settings, which start as the config's and can change with remote payloads. Coin and ad
 * counts are kept in plain fields, with changes also written to DB variables, and ResetState
 * zeroes both. The count of free revives lives in its DB variable alone and is not reset there.
 */
#include "Velkit/Revive/ReviveSystem.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/Level/ILevelSystem.h"

#include <algorithm>
#include <utility>

namespace velkit {

ReviveSystem::ReviveSystem() : _config(LoadConfig<ReviveConfig>("ReviveSystem")) {
    // GetCost relies on this: with an empty Cost its last index would be -1.
    _config.Settings.Validate();
    *_settings = _config.Settings;
}

void ReviveSystem::PreInitialize() {
    // A second call returns here, so it neither resets the counts nor subscribes again.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    ResetState();
    _settings.Register(*_settings, [this](const auto&) { Log::Info("Revive System: {}", _settings.Payload().Dump()); });
}

void ReviveSystem::ShowRevive(velkit::ReviveType reviveType, ReviveSuccessCallback onSuccess) {
    Systems().LevelSystem().PauseLevel();
    // Set before the view opens, since the speech bubbles read the type from here.
    _reviveType = reviveType;
    _reviveLevel.ShowRevive(reviveType, std::move(onSuccess));
}

int ReviveSystem::GetReviveReward(ReviveSelection selection) const {
    return selection == ReviveSelection::Coins ? GetReviveRewardOnCoins(_reviveType) : GetReviveRewardOnRv(_reviveType);
}

int ReviveSystem::GetReviveRewardOnCoins(velkit::ReviveType type) const {
    // An entry for the type wins even if its reward is 0.
    const auto* own = FindReward(type);
    return own ? own->RewardOnCoins : ReviveRewardOnCoins();
}

int ReviveSystem::GetReviveRewardOnRv(velkit::ReviveType type) const {
    const auto* own = FindReward(type);
    return own ? own->RewardOnRv : ReviveRewardOnRv();
}

int ReviveSystem::GetCost() const {
    // With prices 100, 200 and 300, counts 0, 1 and 2 pick them in turn. The clamp also covers a
    // remote update that shortens the list in mid-attempt.
    return _settings->Cost.at(std::min(_coinRevivesUsed, LastCostIndex()));
}

bool ReviveSystem::CanPurchaseRevive() const {
    return Systems().CurrencySystem().HaveSufficientCurrency(_config.CurrencyType, GetCost());
}

bool ReviveSystem::PurchaseRevive(Action onMarketClose) {
    if (!CanPurchaseRevive()) {
        TriggerOffersFlow(std::move(onMarketClose));
        return false;
    }
    // Read before the count goes up, as GetCost would then give the next price.
    const int cost = GetCost();
    Systems().CurrencySystem().DeductCurrency(_config.CurrencyType, cost, CurrencySink::Revive);
    Systems().AnalyticsSystem().LogCoinEconomyEvent(NameOf(_reviveType), "revive", 1, "revive_view", cost);
    // With three prices the count runs 0, 1, 2, 2, so it is a place in the price list and not a
    // tally.
    _coinRevivesUsed = std::min(_coinRevivesUsed + 1, LastCostIndex());
    _reviveOnCoinsCountDB.SetValue(_coinRevivesUsed);
    return true;
}

void ReviveSystem::TriggerOffersFlow(Action onMarketClose) {
    Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
        {RewardType::Coin, false, NameOf(IAPOfferTriggerContext::Revive), std::move(onMarketClose)});
}

bool ReviveSystem::IsFreeReviveAvailable() const {
    return _dbFreeRevivesUsed < _settings->NumberOfFreeRevives ||
           Systems().LevelSystem().MaxUnlockedLevelForView() <= _settings->FreeRevivesTillLevel;
}

void ReviveSystem::FreeReviveUsed() {
    // The count does not ask why the revive was free, so one granted by level uses up the
    // allowance too.
    _dbFreeRevivesUsed.SetValue(_dbFreeRevivesUsed + 1);
    _freeReviveAvailed.SetValue(true);
}

int ReviveSystem::GetRemainingAdRevives() const {
    return Configs::RemoteAppConfigs().MaxRevivesThroughAdOnFail - _adRevivesUsed;
}

void ReviveSystem::AdReviveUsed() {
    _revivesUsedDB.SetValue(++_adRevivesUsed);
}

void ReviveSystem::ResetState() {
    _adRevivesUsed = 0;
    _coinRevivesUsed = 0;
    _revivesUsedDB.SetValue(0);
    _reviveOnCoinsCountDB.SetValue(0);
}

const ReviveReward* ReviveSystem::FindReward(velkit::ReviveType type) const {
    const auto found = std::ranges::find(_config.ReviveRewards, type, &velkit::ReviveReward::ReviveType);
    // Points into `_config`, at the first entry if a type is listed twice.
    return found == _config.ReviveRewards.end() ? nullptr : &*found;
}

} // namespace velkit
