/*
 * Takes in events from the game and spreads them over a level ledger and a lifetime ledger. The
 * level's counters are cleared on a fail, a restart, a return home or an unload, while the attempt
 * count and the level's economy stay. Questions about revenue, spending and ads watched are
 * answered from the lifetime ledger, which none of these resets touch.
 */
#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Journey/UserJourney.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

/// Ledgers of what the player earned, spent and watched, in this level and in all.
class UserJourneySystem : public Object, public IModule {
public:
    void Initialize() override;
    // Two fails and a third try give 3, since the resets below don't touch the count.
    void LevelStart() override { _attemptsCount.ApplyChange(1); }
    void LevelFail() override { _level.ResetJourney(); }
    void RestartLevel() override { _level.ResetJourney(); }
    void LoadHomeView(LoadHomeContextType) override { _level.ResetJourney(); }
    void UnloadLevel() override { _level.ResetJourney(); }
    /// After a win has been reported: the attempts begin again too.
    void ForceResetJourney();

    void CoinsEarned(GameItemSource source, int amount) { Earn(source, "Coin", amount); }
    void CoinsUsed(CurrencySink sink, int amount) { Spend(NameOf(sink), "Coin", amount); }
    void BoosterEarned(GameItemSource source, BoosterType type, int amount) { Earn(source, NameOf(type), amount); }
    // There is no sink to name here, so a fixed category stands in its place.
    void BoosterUsed(BoosterType type, int amount) { Spend("game_play", NameOf(type), amount); }
    void PowerUpEarned(GameItemSource source, PowerupTypes type, int amount) { Earn(source, NameOf(type), amount); }
    void PowerUpUsed(PowerupTypes type, int amount) { Spend("game_play", NameOf(type), amount); }
    void RvWatched();
    void InterWatched();

    // Revenue goes to the lifetime ledger alone; the level's revenue fields are left as they are.
    void AddRvRevenue(double amount) { _lifeTime.AddAdRevenue(&JourneyData::rv_revenue, amount); }
    void AddInterRevenue(double amount) { _lifeTime.AddAdRevenue(&JourneyData::inter_revenue, amount); }
    void AddBannerRevenue(double amount) { _lifeTime.AddAdRevenue(&JourneyData::banner_revenue, amount); }
    void AddIAPRevenue(double amount) { _lifeTime.AddIAPRevenue(amount); }

    int GetLevelAttempts() const { return _attemptsCount.GetValue(); }
    LevelBaseUserJourneyData GetLevelBasedJourneyData();
    LifeTimeUserJourneyData GetLifeTimeJourneyData() {
        // Filled by position: the base record, then session_count.
        return {_lifeTime.BuildJourneyData(), _sessionsCount.GetValue()};
    }
    int GetLifeTimeRewardedAdsWatchedCount() const { return _lifeTime.Data().rvs_watched; }
    int GetLifeTimeInterstitialsWatchedCount() const { return _lifeTime.Data().inters_watched; }

    // Taken from the clock when no lifetime record could be loaded.
    const std::string& AppInstallDate() const { return _lifeTime.Data().install_date; }
    double AdRevenue() const { return _lifeTime.Data().ad_revenue; }
    double IAPRevenue() const { return _lifeTime.Data().iap_revenue; }
    double UserLTV() const { return AdRevenue() + IAPRevenue(); }
    // True from the first purchase above zero on.
    bool IsPayingUser() const { return _lifeTime.Data().is_premium_user; }
    UserIAPSpendingCategory GetUserIAPSpendingCategory() const;

private:
    void Earn(GameItemSource source, const std::string& item, int amount);
    void Spend(const std::string& category, const std::string& item, int amount);

    // The names begin the saved keys, such as LevelJourneyData; under a changed name the old
    // record would no longer be found.
    UserJourney _level{"Level"};
    UserJourney _lifeTime{"LifeTime"};
    // Grows with LevelStart() until ForceResetJourney().
    DBInt _attemptsCount{"LevelAttemptsCount"};
    DBInt _sessionsCount{"JourneySessionsCount"};
};

} // namespace velkit
