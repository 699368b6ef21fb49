/*
 * Feeds two ledgers, one for the level and one for the player's lifetime, and builds the level's
 * report. Things earned, spent and watched go to both, so the level's can be reset without loss to
 * the lifetime totals. The spending category is worked out from lifetime purchases alone.
 */
#include "Velkit/Journey/UserJourneySystem.h"

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"

namespace velkit {

void UserJourneySystem::Initialize() {
    // Comes before Initialize(), which reads what is saved; afterwards the old amounts would
    // already be in memory.
    _level.ClearEconomy();
    _level.Initialize();
    _lifeTime.Initialize();
    // A session is one run of Initialize().
    _sessionsCount.ApplyChange(1);
}

void UserJourneySystem::ForceResetJourney() {
    // The resets on a fail, a restart or leaving the level keep this count.
    _attemptsCount.SetValue(0);
    _level.ResetJourney();
}

void UserJourneySystem::RvWatched() {
    _level.Count(&JourneyData::rvs_watched);
    _lifeTime.Count(&JourneyData::rvs_watched);
}

void UserJourneySystem::InterWatched() {
    _level.Count(&JourneyData::inters_watched);
    _lifeTime.Count(&JourneyData::inters_watched);
}

LevelBaseUserJourneyData UserJourneySystem::GetLevelBasedJourneyData() {
    // Copies the ledger, so a later reset doesn't change the report.
    LevelBaseUserJourneyData data{_level.BuildJourneyData(), GetLevelAttempts()};
    data.Coins_Journey_Data.CurrentCoins = Systems().CurrencySystem().GetCurrency(CurrencyType::Coin);
    const IBoosterSystem& boosters = Systems().BoostersSystem();
    for (const BoosterType type : boosters.Boosters()) {
        if (type != BoosterType::None) {
            data.Boosters_Journey_Data.Data.Set(type, boosters.GetCurrentBoosterAmount(type));
        }
    }
    for (const PowerupTypes type : EnumValues<PowerupTypes>()) {
        if (type != PowerupTypes::None) {
            data.Powerup_Journey_Data.Data.Set(type, Systems().PreLevelPowerupsSystem().GetInventory(type));
        }
    }
    return data;
}

UserIAPSpendingCategory UserJourneySystem::GetUserIAPSpendingCategory() const {
    if (IAPRevenue() <= 0) {
        return UserIAPSpendingCategory::Free;
    }
    constexpr double DollarsForNextCategory[] = {10, 50, 100, 500, 1000};
    // A threshold counts once it is reached: 10 passes one and gives Dolphin, 100 passes three and
    // gives Squid, and 0.99 passes none and stays Minnow.
    const auto passed = std::ranges::count_if(DollarsForNextCategory, [this](double at) { return IAPRevenue() >= at; });
    return static_cast<UserIAPSpendingCategory>(static_cast<int>(UserIAPSpendingCategory::Minnow) + passed);
}

void UserJourneySystem::Earn(GameItemSource source, const std::string& item, int amount) {
    _level.AddTo(&EconomyJourneyData::Source, NameOf(source), item, amount);
    _lifeTime.AddTo(&EconomyJourneyData::Source, NameOf(source), item, amount);
}

void UserJourneySystem::Spend(const std::string& category, const std::string& item, int amount) {
    _level.AddTo(&EconomyJourneyData::Sink, category, item, amount);
    _lifeTime.AddTo(&EconomyJourneyData::Sink, category, item, amount);
}

} // namespace velkit
