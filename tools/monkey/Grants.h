#pragma once

#include "drive/GameDriver.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace monkey {

/// Whether the game's main scene is up, which the systems read here need.
bool IsGameLoaded();

/// What the running game holds and has on offer, and what its lifetime ledger says it earned and spent, read after
/// each action.
struct Holdings {
    /// Coins, and each booster and pre-level powerup, by the ledger's item names.
    std::map<std::string, std::int64_t> Held;
    /// By cause, then by item.
    std::map<std::string, std::map<std::string, std::int64_t>> Earned;
    std::map<std::string, std::int64_t> Spent;
    /// Items whose use the ledger counts but that never run out.
    std::set<std::string> Endless;
    /// Boosters and powerups that a remote price of 0 makes free to buy for coins.
    std::set<std::string> FreeToBuy;
    int Level = 0;
    int RewardedAdsWatched = 0;
    /// What one watched ad pays, for the items whose amount is known.
    std::map<std::string, int> AdAmount;
    /// What one watched ad may pay in coins: the bonus of a level's end, or the shop's video gift.
    std::set<std::int64_t> AdCoins;
    int PiggyCoins = 0;
    /// The race's prize while it waits to be claimed, else 0.
    int RacePrize = 0;
    /// The pass's rewards that are reached and not yet claimed, by item.
    std::map<std::string, std::int64_t> PassUnclaimed;
    bool IsGiftOffered = false;
    /// What the daily gift on offer pays, by item.
    std::map<std::string, std::int64_t> GiftRewards;
    /// The store's transactions whose rewards were granted, each with what its product pays into the shop's account,
    /// by item, as the catalogue has it.
    std::map<std::string, std::map<std::string, std::int64_t>> Claimed;

    /// The hearts, the most they may rise to, when the next comes, and the device's clock.
    int Lives = 0;
    int MaxLives = 0;
    std::int64_t NextLifeTime = 0;
    std::int64_t Clock = 0;
    /// The latest that the clock stood at in a frame since the last read: a heart that came due meanwhile may have
    /// come, though the clock was set back after.
    std::int64_t LatestClock = 0;
    /// Whether the next refill is the free first one, and what one costs otherwise.
    bool IsRefillFree = false;
    int RefillCost = 0;
    int LivesOnAd = 1;
    /// Coins spent, by what on.
    std::map<std::string, std::int64_t> CoinsSpentOn;

    /// The revives that the game reported since the watch began, by what paid for them (`ReviveTally`).
    int RevivesForAds = 0;
    int FreeRevives = 0;
    int RevivesForCoins = 0;
    /// Revives for coins that took less than their price, and how the last did.
    int UnderpaidRevives = 0;
    std::string UnderpaidRevive;

    /// The wins that paid their coins since the watch began, and those that paid another amount (`WinTally`).
    int Wins = 0;
    int MispaidWins = 0;
    std::string MispaidWin;

    /// The coins that rewarded ads paid since the watch began, told apart payment by payment, and those that no ad
    /// watched for coins offered (`AdCoinTally`).
    int AdCoinPayments = 0;
    int MispaidAdCoins = 0;
    std::string MispaidAdCoin;

    /// Reads the running game's; nothing when it has not loaded.
    static std::optional<Holdings> Read(const drive::GameDriver& game);
    std::int64_t EarnedFrom(const std::string& cause, const std::string& item) const;
    std::int64_t SpentOn(const std::string& cause) const;
};

/// Tells each revive that the game reports by what paid for it, as it happens: a kill soon after would take with it
/// the counters that tell them apart, since those for ads start again at each launch.
class ReviveTally {
public:
    /// Listens to the game that is being made; call it at each launch.
    void Listen(const drive::GameDriver& game);
    /// Notes how the counters stand, which the next revive is told apart against.
    void Note();
    /// Adds what it counted.
    void Fill(Holdings& holdings) const;

private:
    struct Counters {
        int ForAds = 0;
        int Free = 0;
        std::int64_t CoinsPaid = 0;
        /// Of the next revive for coins.
        int Price = 0;
    };
    std::optional<Counters> Read() const;
    /// Tells apart the revives reported in this frame.
    void Settle();

    const drive::GameDriver* _game = nullptr;
    engine::Scope _owner;
    std::optional<Counters> _noted;
    int _pending = 0;
    int _forAds = 0;
    int _free = 0;
    int _forCoins = 0;
    int _underpaid = 0;
    std::string _lastUnderpaid;
};

/// Holds each win to the coins a win pays, as it happens: the coins that a level's end grants land in one frame, and
/// between two reads the monkey may win more than one level.
class WinTally {
public:
    /// Starts again at each launch: the first frame of one is compared with nothing.
    void Listen() {
        _before.reset();
        _level = {};
        _arrowsSeen = 0;
        _goldenPays.clear();
    }
    /// After each frame.
    void Count();
    void Fill(Holdings& holdings) const;

private:
    struct Counters {
        std::int64_t Coins = 0;
        std::int64_t Balance = 0;
        int PerWin = 0;
    };

    /// Reads what the golden arrows of a board that is new since the last frame pay, which they pay into the same
    /// account as the wins.
    void NoteBoard();

    std::optional<Counters> _before;
    engine::Handle _level;
    std::size_t _arrowsSeen = 0;
    /// Of the boards seen since the launch.
    std::set<std::int64_t> _goldenPays;
    int _wins = 0;
    int _golden = 0;
    int _mispaid = 0;
    std::string _lastMispaid;
};

/// Holds the coins that rewarded ads pay to what the ads watched for coins offered, as it happens: the shop's video
/// gift and the bonus of a level's end pay into the same account, and an amount that one of them pays may be what the
/// other offers.
class AdCoinTally {
public:
    /// Starts again at each launch: the first frame of one is compared with nothing. Ads watched and not yet paid for
    /// are kept, which only lets a later payment match them.
    void Listen() {
        _before.reset();
        _isListening = false;
    }
    /// After each frame.
    void Count();
    void Fill(Holdings& holdings) const;

    /// Takes from `owed`, each the amounts that one ad may pay, some whose sum is `coins`; whether that could be done.
    static bool Settle(std::vector<std::set<std::int64_t>>& owed, std::int64_t coins);

private:
    /// What an ad just watched at this placement may pay in coins: nothing for an ad watched for something else.
    static std::set<std::int64_t> Offered(const std::string& placement);

    engine::Scope _owner;
    bool _isListening = false;
    std::optional<std::int64_t> _before;
    /// The ads watched for coins whose coins have not landed yet, oldest first.
    std::vector<std::set<std::int64_t>> _owed;
    int _paid = 0;
    int _mispaid = 0;
    std::string _lastMispaid;
};

/// Checks that every grant lands once: that what the player holds of each item is what the ledger accounts for, and
/// that each cause pays only what it offered, and once: a filled piggy bank, a race's prize, the pass's reached tiers,
/// the daily gift, a purchase, a watched rewarded ad, a heart or a revive for an ad, a refill or a revive for coins.
/// Kills between two reads are no excuse: the read after a relaunch is held to the one before the kill.
class GrantWatch {
public:
    /// Throws `drive::DriveError` naming the grant that went wrong.
    void Observe(const Holdings& now);
    /// A restore or an erase may land: the first of the next few reads whose ledger, or what the player holds, breaks
    /// with the account starts a new one.
    void AllowRestore() { _readsToRestore = ReadsToRestore; }
    /// Another device saved more progress, which the game may restore as it starts again, as after an offer.
    void ExpectRestore() { AllowRestore(); }
    /// A restore or an erase was seen to land: the first of the next few reads that does not agree with the account
    /// starts a new one, whatever it disagrees in. The hearts of the next read are the state's that landed.
    void RestoreLanded() {
        AllowRestore();
        _readsLanded = ReadsLanded;
        _isLanding = true;
    }
    int Restores() const { return _restores; }
    /// After a stretch of play that was not read action by action, the causes are not held to what they offered before
    /// it; the ledger still is.
    void LoseSight() { _last.reset(); }

    /// Grants checked, by cause.
    const std::map<std::string, int>& Checked() const { return _checked; }
    std::string Describe() const;

private:
    /// What each cause paid since the last read, by item.
    using Paid = std::map<std::string, std::map<std::string, std::int64_t>>;

    // The ledger (Grants.cpp).
    void CheckHeld(const Holdings& now);
    /// Each cause held to its rules, in turn.
    void CheckCauses(const Holdings& last, const Holdings& now);
    /// Throws where the ledger forgot or took back what it had counted; says what each cause paid since.
    Paid CheckLedger(const Holdings& last, const Holdings& now);

    // The rules of each offer and cause (OfferRules.cpp).
    static const std::map<std::string, std::int64_t>& PaidBy(const Paid& paid, std::string_view cause);
    void ForgetWithdrawnOffers(const Holdings& last, const Holdings& now);
    /// Throws if the cause paid before and its offer has not been seen withdrawn since.
    void PayOnce(std::string_view cause, const std::map<std::string, std::int64_t>& items);
    void CheckPiggyBank(const Holdings& last, const Holdings& now, const Paid& paid);
    void CheckRace(const Holdings& last, const Holdings& now, const Paid& paid);
    void CheckPass(const Holdings& last, const Holdings& now, const Paid& paid);
    void CheckDailyGift(const Holdings& last, const Holdings& now, const Paid& paid);
    /// A booster or powerup bought must have taken coins, unless its price was set to nothing.
    static void CheckBought(const Holdings& last, const Holdings& now, const Paid& paid);
    void CheckAdRewards(const Holdings& last, const Holdings& now, const Paid& paid);
    void CheckLives(const Holdings& last, const Holdings& now);
    void CheckRevives(const Holdings& last, const Holdings& now);
    void CheckPurchases(const Holdings& last, const Holdings& now, const std::map<std::string, std::int64_t>& paid);
    /// How many watched ads the coins that rewarded ads paid stand for; throws if no number of them pays that.
    static int AdsForCoins(std::int64_t coins, const Holdings& last, const Holdings& now);
    /// Takes what `ads` rewarded ads paid from those watched and not yet paid for.
    void PayForAds(int ads, std::string_view what, std::string_view items);

    void Check(const Holdings& now);
    /// Whether this read cannot go on from the last in the same account: the ledger went back, or what the player
    /// holds no longer agrees with it, or the level went back.
    bool IsBroken(const Holdings& now) const;

    std::optional<Holdings> _last;
    /// A restore lands within a few actions of its offer, or of the launch that finds it.
    static constexpr int ReadsToRestore = 20;
    int _readsToRestore = 0;
    /// And what it brings is in place within a few reads of its landing.
    static constexpr int ReadsLanded = 3;
    int _readsLanded = 0;
    int _restores = 0;
    /// The wins, and those that paid another amount, as the last read counted them.
    int _winsSeen = 0;
    int _mispaidWinsSeen = 0;
    /// The same for the coins that rewarded ads paid.
    int _adCoinsSeen = 0;
    int _mispaidAdCoinsSeen = 0;
    /// What each item held beyond the ledger when the account started: the stock that a fresh install is given.
    std::map<std::string, std::int64_t> _opening;
    /// Causes that have paid and whose offer has not yet been seen withdrawn.
    std::set<std::string> _paid;
    int _piggyPaid = 0;
    /// Ads watched and not yet paid for.
    int _adCredits = 0;
    /// Whether the last heart that a level's start took may still come back with a win.
    bool _heartOwed = false;
    /// Whether a restore or an erase landed since the last read, which put its own hearts in place.
    bool _isLanding = false;
    std::map<std::string, int> _checked;
};

} // namespace monkey
