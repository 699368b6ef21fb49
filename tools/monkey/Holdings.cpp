// Reading what the game holds, and telling apart, frame by frame, what pays into the same account.

#include "monkey/Grants.h"

#include "monkey/Ledger.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/IAP/IAPCatalogue.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "app/Launch.h"
#include "drive/Player.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/IAdMediation.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/play/ArrowsController.h"

#include <limits>

namespace monkey {
namespace {

using namespace velkit;

// Null both when no such system is found and when the one found is of another class, so a caller
// must test the result before using it.
template <class System> System* FindLiveOps() {
    return dynamic_cast<System*>(Systems().LiveOpsSystem().Find(System::Type));
}

/// What these rewards pay into the account of `cause`, by the ledger's item names, among the items held: hearts,
/// no ads and profile assets are not counted there.
std::map<std::string, std::int64_t> Pays(const std::vector<GameReward>& rewards, GameItemSource cause,
                                         const Holdings& holdings) {
    // Amounts of the same item add up: coin rewards of 100 and 50 for the cause give one entry of
    // 150. Each amount is truncated on its own before it is added, so fractions of separate
    // rewards don't build up to a whole one.
    std::map<std::string, std::int64_t> items;
    const bool isNoTimer = Systems().LevelSystem().IsNoTimer();
    for (const GameReward& reward : rewards) {
        const RewardType type = reward.RewardType;
        const std::string item(NameOf(type));
        // As the reward system grants them: time is not given on a level without a timer.
        const bool isGranted = !((type == RewardType::TimeFreeze || type == RewardType::ExtraTime) && isNoTimer);
        // `Held` doubles as the list of items the account knows, so it must be filled before this
        // is called. With an empty `Held`, no reward would count at all.
        if (reward.GameItemSource == cause && isGranted && holdings.Held.contains(item)) {
            items[item] += TruncateToInt(reward.Amount);
        }
    }
    // An item that comes to nothing leaves no entry, so an empty map means that nothing is paid.
    std::erase_if(items, [](const auto& each) { return each.second == 0; });
    return items;
}

const Node* MainScene() {
    return Scenes::Find(app::MainSceneName);
}

} // namespace

// The main scene stands for a loaded game. `Holdings::Read` and the tallies ask this before they
// touch any system, and give up their reading when it is false.
bool IsGameLoaded() {
    return MainScene() != nullptr;
}

// Takes one snapshot in a fixed order: the items held come first, because `Pays` filters by them,
// and the rewards of ads, the gift and the purchases are worked out after that. Nothing is
// returned while the game is not loaded.
std::optional<Holdings> Holdings::Read(const drive::GameDriver& game) {
    if (!IsGameLoaded()) {
        return std::nullopt;
    }
    Holdings holdings;
    holdings.Held["Coin"] = Systems().CurrencySystem().GetCurrency(CurrencyType::Coin);
    const IBoosterSystem& boosters = Systems().BoostersSystem();
    for (const BoosterType type : boosters.Boosters()) {
        if (type != BoosterType::None) {
            holdings.Held[std::string(NameOf(type))] = boosters.GetCurrentBoosterAmount(type);
            holdings.AdAmount[std::string(NameOf(type))] = boosters.GetBooster(type).Settings().AmountOnRv;
            if (boosters.GetBooster(type).Settings().IsInfinite) {
                holdings.Endless.insert(std::string(NameOf(type)));
            }
            // Either price at zero is enough to make a booster free to buy; a powerup below has
            // only the one cost to look at.
            if (const BoosterSettings& price = boosters.GetBooster(type).Settings();
                price.Cost == 0 || price.CostPerBooster == 0) {
                holdings.FreeToBuy.insert(std::string(NameOf(type)));
            }
        }
    }
    for (const PowerupTypes type : EnumValues<PowerupTypes>()) {
        if (type != PowerupTypes::None) {
            holdings.Held[std::string(NameOf(type))] = Systems().PreLevelPowerupsSystem().GetInventory(type);
            if (Systems().PreLevelPowerupsSystem().GetPowerup(type).Settings().Cost == 0) {
                holdings.FreeToBuy.insert(std::string(NameOf(type)));
            }
        }
    }
    // The journey's lifetime totals are the ledger here: `Source` says what each cause paid in,
    // `Sink` what each took out, both by item.
    UserJourneySystem& journey = Systems().UserJourneySystem();
    const EconomyJourneyData economy = journey.GetLifeTimeJourneyData().economy_data;
    for (const auto& [cause, items] : economy.Source) {
        for (const auto& [item, amount] : items) {
            holdings.Earned[cause][item] += amount;
        }
    }
    // Spending is folded by item over all causes, and only coins are also kept by cause. A sink of
    // 900 coins on revives adds 900 to `Spent["Coin"]` and 900 to `CoinsSpentOn` under that cause.
    for (const auto& [cause, items] : economy.Sink) {
        for (const auto& [item, amount] : items) {
            holdings.Spent[item] += amount;
            if (item == "Coin") {
                holdings.CoinsSpentOn[cause] += amount;
            }
        }
    }
    holdings.Level = Systems().LevelSystem().MaxUnlockedLevel();
    // Collects the distinct coin amounts that one rewarded ad may pay: the one for a completed
    // level, and one for each catalogue entry bought by watching an ad.
    holdings.AdCoins.insert(Systems().LevelSystem().CoinsOnRVLevelComplete());
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        if (entry.BuyingType == BuyingType::RV) {
            const auto coins = Pays(entry.Rewards, GameItemSource::RV, holdings);
            holdings.AdCoins.insert(coins.contains("Coin") ? coins.at("Coin") : 0);
        }
    }
    // Entries that pay no coins put a 0 into the set above. It is taken out once at the end, as an
    // amount of zero is no payment.
    holdings.AdCoins.erase(0);
    holdings.RewardedAdsWatched = journey.GetLifeTimeRewardedAdsWatchedCount();
    // A live event that is not found leaves its fields as they were initialised; the same goes for
    // the race and the pass below.
    if (const auto* piggy = FindLiveOps<PiggyBankSystem>()) {
        holdings.PiggyCoins = piggy->CurrentCoinsInPiggy();
    }
    // The prize is noted only while the race stands in its reward state, so a race still running
    // shows none.
    if (auto* race = FindLiveOps<PoolPartySystem>(); race && race->IsInRewardState()) {
        holdings.RacePrize = race->PerPlayerReward();
    }
    if (auto* pass = FindLiveOps<BattlePassSystem>()) {
        // Summed by reward type alone: unlike in `Pays`, neither the cause nor whether the item is
        // held matters here.
        for (const GameReward& reward : pass->BattlePassAccessSystem().GetUnclaimedRewards()) {
            holdings.PassUnclaimed[std::string(NameOf(reward.RewardType))] += TruncateToInt(reward.Amount);
        }
    }
    const BaseLivesSystem& lives = Systems().LivesSystem();
    holdings.Lives = lives.LivesCount();
    holdings.MaxLives = lives.MaxLivesCount();
    // Read in the same snapshot as `Clock`, so that the two can be compared without time passing
    // between them.
    holdings.NextLifeTime = game.Get("LiveResetTime").AsInt64();
    holdings.Clock = game.Clock().EpochSeconds();
    holdings.IsRefillFree = lives.IsFirstRefillFree();
    holdings.RefillCost = lives.RefillCost();
    holdings.LivesOnAd = lives.LivesOnRV();
    const BaseIAPViewData gift = Systems().IAPOffersSystem().GetFreeDailyOffer();
    // An offer whose time has not run down is still waiting and does not count as offered; its
    // rewards are then left empty as well.
    holdings.IsGiftOffered = gift.IsOffer() && gift.TimeLeft <= 0;
    if (holdings.IsGiftOffered && gift.MonetizationData) {
        holdings.GiftRewards = Pays(gift.MonetizationData->Rewards, GameItemSource::DailyGift, holdings);
    }
    // The records are JSON kept inside a string value, so they are parsed a second time. A
    // missing, unreadable or differently shaped value leaves `list` null, and the loop below then
    // runs over an empty array.
    const Json saved = game.Get("InAppRecords");
    const auto records = saved.IsString() ? Json::TryParse(saved.AsString()) : std::nullopt;
    const Json* list = records && records->IsObject() ? records->Find("Records") : nullptr;
    for (const Json& record : list && list->IsArray() ? list->AsArray() : Json::Array{}) {
        const Json* id = record.IsObject() ? record.Find("TransactionID") : nullptr;
        const Json* status = record.IsObject() ? record.Find("Status") : nullptr;
        const Json* sku = record.IsObject() ? record.Find("SkuId") : nullptr;
        // Only records whose reward was claimed are taken, and each field's type is tested before
        // it is read, so a malformed record is passed over instead of failing the whole reading.
        if (id && id->IsString() && status && status->IsString() && status->AsString() == "RewardClaimed") {
            const IAPData* entry =
                sku && sku->IsString() ? IAPCatalogue::Get().FindByProduct(sku->AsString()) : nullptr;
            // A claimed record whose product is not in the catalogue still gets its entry, with no
            // items, so that the transaction itself stays known. Should an ID come twice, the
            // later record replaces the earlier.
            holdings.Claimed[id->AsString()] =
                entry ? Pays(entry->Rewards, GameItemSource::Market, holdings) : std::map<std::string, std::int64_t>{};
        }
    }
    return holdings;
}

// A cause that never took coins has no entry and reads as 0; the lookup adds none.
std::int64_t Holdings::SpentOn(const std::string& cause) const {
    const auto coins = CoinsSpentOn.find(cause);
    return coins == CoinsSpentOn.end() ? 0 : coins->second;
}

// Keeps the address of `game`, which must outlive the tally's use of it. The noted counters and
// the pending revives start afresh, while the totals counted so far are kept, so listening again
// after another launch adds to them.
void ReviveTally::Listen(const drive::GameDriver& game) {
    _game = &game;
    _noted.reset();
    _pending = 0;
    _owner.Reset();
    EventManager::OnReviveSuccess().AddObserver(_owner, [this] { ++_pending; });
    // What paid for a revive is counted in the same frame, some of it just after the game reports it.
    Engine::Current().On(Phase::Commit).Subscribe(_owner, [this] {
        if (_pending > 0) {
            Settle();
        }
    });
}

// The journey data is copied into `sinks`, and the pointers found below point into that copy, so
// they hold until the function returns. A ledger without coins spent on revives reads as 0.
std::optional<ReviveTally::Counters> ReviveTally::Read() const {
    if (!_game || !IsGameLoaded()) {
        return std::nullopt;
    }
    const ReviveSystem& revives = Systems().ReviveSystem();
    const auto sinks = Systems().UserJourneySystem().GetLifeTimeJourneyData().economy_data.Sink;
    const auto* onRevives = sinks.Find(std::string(NameOf(CurrencySink::Revive)));
    const int* coins = onRevives ? onRevives->Find("Coin") : nullptr;
    return Counters{.ForAds = _game->Get("AdRevivesUsed").AsInt(),
                    .Free = _game->Get("FreeRevivesUsed").AsInt(),
                    .CoinsPaid = coins ? *coins : 0,
                    .Price = revives.GetCost()};
}

// Sets the baseline that the next `Settle` measures from, the price included: revives are held to
// the price noted before they happened, not to the one read afterwards.
void ReviveTally::Note() {
    _noted = Read();
}

void ReviveTally::Settle() {
    // Emptied before anything can return, so a revive is settled once at most, even when the
    // counters can't be read.
    const int revives = std::exchange(_pending, 0);
    const std::optional<Counters> now = Read();
    // A revive before the counters were first noted in this launch cannot be told apart, and is left out.
    if (!_noted || !now) {
        _noted = now;
        return;
    }
    // Splits the pending revives by how far each counter moved. With 3 pending, ads up by 1 and
    // free ones up by 1, one is left for coins. The clamps keep a counter that jumped or went back
    // from making a share negative, and ads must come first because the free share's upper bound
    // is what they leave.
    const int forAds = std::clamp(now->ForAds - _noted->ForAds, 0, revives);
    const int free = std::clamp(now->Free - _noted->Free, 0, revives - forAds);
    const int forCoins = revives - forAds - free;
    _forAds += forAds;
    _free += free;
    _forCoins += forCoins;
    // Two revives at a noted price of 900 must have moved the ledger by at least 1,800; 900 counts
    // as one underpayment, whatever the number of revives in it. Paying more is let through. The
    // product is taken in 64 bits so that it can't overflow an int.
    const std::int64_t paid = now->CoinsPaid - _noted->CoinsPaid;
    if (forCoins > 0 && paid < std::int64_t{forCoins} * _noted->Price) {
        ++_underpaid;
        _lastUnderpaid =
            fmt::format("{} revives for coins took {} coins of the {} each costs", forCoins, paid, _noted->Price);
    }
    // The next revive is measured from here, so coins already accounted for are not counted
    // towards it.
    _noted = now;
}

void ReviveTally::Fill(Holdings& holdings) const {
    holdings.RevivesForAds = _forAds;
    holdings.FreeRevives = _free;
    holdings.RevivesForCoins = _forCoins;
    holdings.UnderpaidRevives = _underpaid;
    holdings.UnderpaidRevive = _lastUnderpaid;
}

// Remembers what the golden arrows on the board pay, which `Count` needs to tell their coins from
// a win's. Without a board it leaves everything as it was.
void WinTally::NoteBoard() {
    const auto* game = puzzle::FindQuivarnController();
    const auto* board = game ? game->GameRefs().ArrowsController.Get() : nullptr;
    // A board changes its arrows only as a level starts again, or they spawn or leave.
    const engine::Handle level =
        board ? const_cast<puzzle::ArrowsController*>(board)->LevelScope().GetHandle() : engine::Handle();
    // The level's handle and the number of arrows together tell whether the board has to be walked
    // again, which spares the walk in frames where neither changed.
    if (!board || (level == _level && board->Arrows().size() == _arrowsSeen)) {
        return;
    }
    _level = level;
    _arrowsSeen = board->Arrows().size();
    for (const auto& [id, arrow] : board->Arrows()) {
        if (arrow && arrow->LevelData().Mechanic.MechanicType == puzzle::ArrowMechanicType::Golden) {
            // Amounts are only ever added here, so what a golden arrow pays is still known once it
            // has left the board and its coins arrive.
            _goldenPays.insert(arrow->LevelData().Mechanic.GeneralPurposeCount);
        }
    }
}

// Compares the ledger's coins for completed levels with the last reading and sorts the gain into
// golden arrows, wins and wrong payments. While the game is not loaded the baseline is dropped, so
// the first reading after a load only sets a new one.
void WinTally::Count() {
    if (!IsGameLoaded()) {
        _before.reset();
        return;
    }
    // Comes before the early return below, so that golden arrows are noted also in frames where
    // the balance stands still.
    NoteBoard();
    // The ledger is only read when the balance has changed, which a win's coins change.
    const std::int64_t balance = Systems().CurrencySystem().GetCurrency(CurrencyType::Coin);
    if (_before && balance == _before->Balance) {
        return;
    }
    const auto sources = Systems().UserJourneySystem().GetLifeTimeJourneyData().economy_data.Source;
    const auto* won = sources.Find(std::string(NameOf(GameItemSource::LevelComplete)));
    const int* coins = won ? won->Find("Coin") : nullptr;
    const Counters now{
        .Coins = coins ? *coins : 0, .Balance = balance, .PerWin = Systems().LevelSystem().CoinsOnLevelComplete()};
    // A ledger that went back was restored, which the account's own check deals with.
    if (_before && now.Coins > _before->Coins) {
        // With 40 coins a win and golden arrows of 15: a gain of 15 is an arrow, 40 leaves 0 and
        // is a win, 55 leaves 15 and is a win whose last arrow was golden, and 30 leaves -10,
        // which fits nothing and is mispaid. A plain golden amount is tried first.
        const std::int64_t gain = now.Coins - _before->Coins;
        // A golden arrow pays into the same account, also as the last leaves and wins the level; a remote setting
        // may have changed what a win pays in the same frame.
        const auto isGolden = [&](std::int64_t coins) { return coins == 0 || _goldenPays.contains(coins); };
        if (isGolden(gain)) {
            ++_golden;
        } else if (isGolden(gain - now.PerWin) || isGolden(gain - _before->PerWin) ||
                   now.Coins == std::numeric_limits<int>::max()) {
            // The ledger counts in ints and stops at the largest: a remote reward of a billion fills it in a few wins.
            ++_wins;
        } else {
            ++_mispaid;
            _lastMispaid = fmt::format("a win paid {} coins, where a win pays {} and a golden arrow {}", gain,
                                       now.PerWin, fmt::join(_goldenPays, " or "));
        }
    }
    // Also taken over when the ledger went back, so that later gains are measured from the
    // restored value.
    _before = now;
}

void WinTally::Fill(Holdings& holdings) const {
    holdings.Wins = _wins;
    holdings.MispaidWins = _mispaid;
    holdings.MispaidWin = _lastMispaid;
}

// Gives the amounts that one watched ad may rightly pay, any one of which will do. An ad shown for
// 50 coins whose entry now pays 60 gives 50 and 60; an empty set means that no coins are owed.
std::set<std::int64_t> AdCoinTally::Offered(const std::string& placement) {
    std::set<std::int64_t> amounts;
    // The reward that the ad was shown for, as the game told the ads, and what the one who asked pays now: a remote
    // setting may have changed the amount while the ad ran.
    if (const GameReward reward = Systems().AdSystem().GetRvReward(); reward.RewardType == RewardType::Coin) {
        amounts.insert(TruncateToInt(reward.Amount));
    }
    if (placement == "coins_multiplier") {
        amounts.insert(Systems().LevelSystem().CoinsOnRVLevelComplete());
    } else if (const auto entry = std::ranges::find(IAPCatalogue::Get().IAPsData, placement, &IAPData::Name);
               entry != IAPCatalogue::Get().IAPsData.end() && entry->BuyingType == BuyingType::RV) {
        std::int64_t coins = 0;
        for (const GameReward& reward : entry->Rewards) {
            coins += reward.RewardType == RewardType::Coin && reward.GameItemSource == GameItemSource::RV
                         ? TruncateToInt(reward.Amount)
                         : 0;
        }
        // The coin rewards of one entry are paid together, so their sum is the amount to expect,
        // not each by itself.
        amounts.insert(coins);
    } else {
        // A revive, a heart, a booster or a replay: no coins.
        return {};
    }
    amounts.erase(0);
    return amounts;
}

// Looks for watched ads whose amounts add up to exactly `coins`, and removes them from `owed`.
// When no combination fits it returns false and leaves `owed` untouched.
bool AdCoinTally::Settle(std::vector<std::set<std::int64_t>>& owed, std::int64_t coins) {
    // Mostly one ad pays at a time; a few watched in one frame are matched in any order, the oldest first.
    std::vector<std::size_t> taken;
    // Tries an ad, looks for the rest among the later ones, and takes it back if that fails. For
    // 90 coins owed as {50, 60} and {30}, 50 leaves 40, which 30 does not fill; then 60 leaves 30,
    // and the second ad completes it. The lambda is handed itself as `self` to recurse.
    const auto search = [&](auto& self, std::size_t from, std::int64_t left) -> bool {
        if (left == 0) {
            return true;
        }
        for (std::size_t each = from; each < owed.size(); ++each) {
            for (const std::int64_t amount : owed[each]) {
                if (amount <= left) {
                    taken.push_back(each);
                    // Going on from `each + 1` uses an ad once at most and keeps `taken` in
                    // ascending order, which the removal below relies on.
                    if (self(self, each + 1, left - amount)) {
                        return true;
                    }
                    taken.pop_back();
                }
            }
        }
        return false;
    };
    // Zero must be turned away here, since the search takes nothing left to find as success.
    if (coins <= 0 || !search(search, 0, coins)) {
        return false;
    }
    // Removed from the back, as erasing a lower index first would shift the ones still to be
    // erased.
    for (auto each = taken.rbegin(); each != taken.rend(); ++each) {
        owed.erase(owed.begin() + static_cast<std::ptrdiff_t>(*each));
    }
    return true;
}

void AdCoinTally::Count() {
    if (!IsGameLoaded()) {
        _before.reset();
        return;
    }
    // Subscribes once, in the first frame that finds the game loaded; the exchange makes each
    // later call skip this.
    if (!std::exchange(_isListening, true)) {
        _owner.Reset();
        platform::Service<platform::IAdMediation>()
            .Events(platform::AdFormat::Rewarded)
            .RewardReceived.Subscribe(_owner, [this](const platform::AdInfo& ad) {
                if (std::set<std::int64_t> amounts = Offered(ad.Placement); !amounts.empty()) {
                    _owed.push_back(std::move(amounts));
                }
            });
    }
    // Ads whose coins never came, as a kill took them, are let go of after a while.
    constexpr std::size_t MostOwed = 8;
    // Drops the oldest, so 10 owed ads lose their first 2. This also bounds the search in
    // `Settle`, whose combinations grow quickly with the number of ads.
    if (_owed.size() > MostOwed) {
        _owed.erase(_owed.begin(), _owed.end() - MostOwed);
    }
    const auto sources = Systems().UserJourneySystem().GetLifeTimeJourneyData().economy_data.Source;
    const auto* fromAds = sources.Find(std::string(Ad));
    const int* coins = fromAds ? fromAds->Find("Coin") : nullptr;
    const std::int64_t now = coins ? *coins : 0;
    // A ledger that went back was restored, which the account's own check deals with; and it stops at the largest.
    if (_before && now > *_before) {
        const std::int64_t gain = now - *_before;
        std::string offered;
        // Alternatives of one ad are joined by "or" and the ads by commas: {50, 60} and {30} read
        // as "50 or 60, 30".
        for (const auto& amounts : _owed) {
            offered += fmt::format("{}{}", offered.empty() ? "" : ", ", fmt::join(amounts, " or "));
        }
        // `Settle` is asked first so that matched ads leave `_owed` even when the ledger stands at
        // its largest. A gain that covers several ads counts as one payment.
        if (Settle(_owed, gain) || now == std::numeric_limits<int>::max()) {
            ++_paid;
        } else {
            ++_mispaid;
            _lastMispaid = fmt::format("rewarded ads paid {} coins, where the ads watched for coins offered {}", gain,
                                       offered.empty() ? "none" : offered);
        }
    }
    _before = now;
}

void AdCoinTally::Fill(Holdings& holdings) const {
    holdings.AdCoinPayments = _paid;
    holdings.MispaidAdCoins = _mispaid;
    holdings.MispaidAdCoin = _lastMispaid;
}

// Reads as 0 both when the cause never paid and when it paid only other items.
std::int64_t Holdings::EarnedFrom(const std::string& cause, const std::string& item) const {
    const auto items = Earned.find(cause);
    if (items == Earned.end()) {
        return 0;
    }
    const auto amount = items->second.find(item);
    return amount == items->second.end() ? 0 : amount->second;
}

} // namespace monkey
