#include "monkey/Grants.h"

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

template <class System> System* FindLiveOps() {
    return dynamic_cast<System*>(Systems().LiveOpsSystem().Find(System::Type));
}

/// Causes that pay once for each offer: the next payment must wait until the offer has been seen withdrawn.
constexpr std::string_view Piggy = "Piggy";
constexpr std::string_view Race = "PoolParty";
constexpr std::string_view Pass = "BattlePass";
constexpr std::string_view Ad = "RV";
constexpr std::string_view Gift = "DailyGift";
constexpr std::string_view Shop = "Market";
/// Boosters and powerups bought with coins.
constexpr std::string_view Bought = "Coin";

std::string ListItems(const std::map<std::string, std::int64_t>& items) {
    std::string text;
    for (const auto& [item, amount] : items) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", amount, item);
    }
    return text;
}

std::string ListEarned(const Holdings& holdings) {
    std::string text;
    for (const auto& [cause, items] : holdings.Earned) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : "; ", cause, ListItems(items));
    }
    return fmt::format("{}, spent {}, held {}", text.empty() ? "nothing" : text, ListItems(holdings.Spent),
                       ListItems(holdings.Held));
}

std::int64_t Total(const std::map<std::string, std::int64_t>& items) {
    std::int64_t sum = 0;
    for (const auto& [item, amount] : items) {
        sum += amount;
    }
    return sum;
}

/// What these rewards pay into the account of `cause`, by the ledger's item names, among the items held: hearts,
/// no ads and profile assets are not counted there.
std::map<std::string, std::int64_t> Pays(const std::vector<GameReward>& rewards, GameItemSource cause,
                                         const Holdings& holdings) {
    std::map<std::string, std::int64_t> items;
    const bool isNoTimer = Systems().LevelSystem().IsNoTimer();
    for (const GameReward& reward : rewards) {
        const RewardType type = reward.RewardType;
        const std::string item(NameOf(type));
        // As the reward system grants them: time is not given on a level without a timer.
        const bool isGranted = !((type == RewardType::TimeFreeze || type == RewardType::ExtraTime) && isNoTimer);
        if (reward.GameItemSource == cause && isGranted && holdings.Held.contains(item)) {
            items[item] += TruncateToInt(reward.Amount);
        }
    }
    std::erase_if(items, [](const auto& each) { return each.second == 0; });
    return items;
}

const Node* MainScene() {
    return Scenes::Find(app::MainSceneName);
}

} // namespace

bool IsGameLoaded() {
    return MainScene() != nullptr;
}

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
    UserJourneySystem& journey = Systems().UserJourneySystem();
    const EconomyJourneyData economy = journey.GetLifeTimeJourneyData().economy_data;
    for (const auto& [cause, items] : economy.Source) {
        for (const auto& [item, amount] : items) {
            holdings.Earned[cause][item] += amount;
        }
    }
    for (const auto& [cause, items] : economy.Sink) {
        for (const auto& [item, amount] : items) {
            holdings.Spent[item] += amount;
            if (item == "Coin") {
                holdings.CoinsSpentOn[cause] += amount;
            }
        }
    }
    holdings.Level = Systems().LevelSystem().MaxUnlockedLevel();
    holdings.AdCoins.insert(Systems().LevelSystem().CoinsOnRVLevelComplete());
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        if (entry.BuyingType == BuyingType::RV) {
            const auto coins = Pays(entry.Rewards, GameItemSource::RV, holdings);
            holdings.AdCoins.insert(coins.contains("Coin") ? coins.at("Coin") : 0);
        }
    }
    holdings.AdCoins.erase(0);
    holdings.RewardedAdsWatched = journey.GetLifeTimeRewardedAdsWatchedCount();
    if (const auto* piggy = FindLiveOps<PiggyBankSystem>()) {
        holdings.PiggyCoins = piggy->CurrentCoinsInPiggy();
    }
    if (auto* race = FindLiveOps<PoolPartySystem>(); race && race->IsInRewardState()) {
        holdings.RacePrize = race->PerPlayerReward();
    }
    if (auto* pass = FindLiveOps<BattlePassSystem>()) {
        for (const GameReward& reward : pass->BattlePassAccessSystem().GetUnclaimedRewards()) {
            holdings.PassUnclaimed[std::string(NameOf(reward.RewardType))] += TruncateToInt(reward.Amount);
        }
    }
    const BaseLivesSystem& lives = Systems().LivesSystem();
    holdings.Lives = lives.LivesCount();
    holdings.MaxLives = lives.MaxLivesCount();
    holdings.NextLifeTime = game.Get("LiveResetTime").AsInt64();
    holdings.Clock = game.Clock().EpochSeconds();
    holdings.IsRefillFree = lives.IsFirstRefillFree();
    holdings.RefillCost = lives.RefillCost();
    holdings.LivesOnAd = lives.LivesOnRV();
    const BaseIAPViewData gift = Systems().IAPOffersSystem().GetFreeDailyOffer();
    holdings.IsGiftOffered = gift.IsOffer() && gift.TimeLeft <= 0;
    if (holdings.IsGiftOffered && gift.MonetizationData) {
        holdings.GiftRewards = Pays(gift.MonetizationData->Rewards, GameItemSource::DailyGift, holdings);
    }
    const Json saved = game.Get("InAppRecords");
    const auto records = saved.IsString() ? Json::TryParse(saved.AsString()) : std::nullopt;
    const Json* list = records && records->IsObject() ? records->Find("Records") : nullptr;
    for (const Json& record : list && list->IsArray() ? list->AsArray() : Json::Array{}) {
        const Json* id = record.IsObject() ? record.Find("TransactionID") : nullptr;
        const Json* status = record.IsObject() ? record.Find("Status") : nullptr;
        const Json* sku = record.IsObject() ? record.Find("SkuId") : nullptr;
        if (id && id->IsString() && status && status->IsString() && status->AsString() == "RewardClaimed") {
            const IAPData* entry =
                sku && sku->IsString() ? IAPCatalogue::Get().FindByProduct(sku->AsString()) : nullptr;
            holdings.Claimed[id->AsString()] =
                entry ? Pays(entry->Rewards, GameItemSource::Market, holdings) : std::map<std::string, std::int64_t>{};
        }
    }
    return holdings;
}

std::int64_t Holdings::SpentOn(const std::string& cause) const {
    const auto coins = CoinsSpentOn.find(cause);
    return coins == CoinsSpentOn.end() ? 0 : coins->second;
}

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

void ReviveTally::Note() {
    _noted = Read();
}

void ReviveTally::Settle() {
    const int revives = std::exchange(_pending, 0);
    const std::optional<Counters> now = Read();
    // A revive before the counters were first noted in this launch cannot be told apart, and is left out.
    if (!_noted || !now) {
        _noted = now;
        return;
    }
    const int forAds = std::clamp(now->ForAds - _noted->ForAds, 0, revives);
    const int free = std::clamp(now->Free - _noted->Free, 0, revives - forAds);
    const int forCoins = revives - forAds - free;
    _forAds += forAds;
    _free += free;
    _forCoins += forCoins;
    const std::int64_t paid = now->CoinsPaid - _noted->CoinsPaid;
    if (forCoins > 0 && paid < std::int64_t{forCoins} * _noted->Price) {
        ++_underpaid;
        _lastUnderpaid =
            fmt::format("{} revives for coins took {} coins of the {} each costs", forCoins, paid, _noted->Price);
    }
    _noted = now;
}

void ReviveTally::Fill(Holdings& holdings) const {
    holdings.RevivesForAds = _forAds;
    holdings.FreeRevives = _free;
    holdings.RevivesForCoins = _forCoins;
    holdings.UnderpaidRevives = _underpaid;
    holdings.UnderpaidRevive = _lastUnderpaid;
}

void WinTally::NoteBoard() {
    const auto* game = puzzle::FindQuivarnController();
    const auto* board = game ? game->GameRefs().ArrowsController.Get() : nullptr;
    // A board changes its arrows only as a level starts again, or they spawn or leave.
    const engine::Handle level =
        board ? const_cast<puzzle::ArrowsController*>(board)->LevelScope().GetHandle() : engine::Handle();
    if (!board || (level == _level && board->Arrows().size() == _arrowsSeen)) {
        return;
    }
    _level = level;
    _arrowsSeen = board->Arrows().size();
    for (const auto& [id, arrow] : board->Arrows()) {
        if (arrow && arrow->LevelData().Mechanic.MechanicType == puzzle::ArrowMechanicType::Golden) {
            _goldenPays.insert(arrow->LevelData().Mechanic.GeneralPurposeCount);
        }
    }
}

void WinTally::Count() {
    if (!IsGameLoaded()) {
        _before.reset();
        return;
    }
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
    _before = now;
}

void WinTally::Fill(Holdings& holdings) const {
    holdings.Wins = _wins;
    holdings.MispaidWins = _mispaid;
    holdings.MispaidWin = _lastMispaid;
}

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
        amounts.insert(coins);
    } else {
        // A revive, a heart, a booster or a replay: no coins.
        return {};
    }
    amounts.erase(0);
    return amounts;
}

bool AdCoinTally::Settle(std::vector<std::set<std::int64_t>>& owed, std::int64_t coins) {
    // Mostly one ad pays at a time; a few watched in one frame are matched in any order, the oldest first.
    std::vector<std::size_t> taken;
    const auto search = [&](auto& self, std::size_t from, std::int64_t left) -> bool {
        if (left == 0) {
            return true;
        }
        for (std::size_t each = from; each < owed.size(); ++each) {
            for (const std::int64_t amount : owed[each]) {
                if (amount <= left) {
                    taken.push_back(each);
                    if (self(self, each + 1, left - amount)) {
                        return true;
                    }
                    taken.pop_back();
                }
            }
        }
        return false;
    };
    if (coins <= 0 || !search(search, 0, coins)) {
        return false;
    }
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
        for (const auto& amounts : _owed) {
            offered += fmt::format("{}{}", offered.empty() ? "" : ", ", fmt::join(amounts, " or "));
        }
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

std::int64_t Holdings::EarnedFrom(const std::string& cause, const std::string& item) const {
    const auto items = Earned.find(cause);
    if (items == Earned.end()) {
        return 0;
    }
    const auto amount = items->second.find(item);
    return amount == items->second.end() ? 0 : amount->second;
}

void GrantWatch::Observe(const Holdings& now) {
    try {
        Check(now);
    } catch (const drive::DriveError&) {
        // Only a state put in place of the account's starts a new one: just after a restore landed, or, while one
        // may land, where the ledger or what the player holds breaks with the account. A grant paid wrongly into an
        // account that goes on is no restore.
        const bool isExcused = _readsToRestore > 0 && (_readsLanded > 0 || IsBroken(now));
        _readsToRestore = 0;
        _readsLanded = 0;
        if (!isExcused) {
            throw;
        }
        // The restored state keeps its own account, which must hold from here on.
        ++_restores;
        _last.reset();
        _opening.clear();
        Check(now);
    }
    _readsToRestore = std::max(0, _readsToRestore - 1);
    _readsLanded = std::max(0, _readsLanded - 1);
    _isLanding = false;
    _last = now;
}

bool GrantWatch::IsBroken(const Holdings& now) const {
    if (!_last) {
        return true;
    }
    if (now.Level < _last->Level) {
        return true;
    }
    for (const auto& [cause, items] : _last->Earned) {
        for (const auto& [item, amount] : items) {
            if (now.EarnedFrom(cause, item) < amount) {
                return true;
            }
        }
    }
    for (const auto& [item, amount] : _last->Spent) {
        const auto spent = now.Spent.find(item);
        if (spent == now.Spent.end() || spent->second < amount) {
            return true;
        }
    }
    // What the player holds beyond the ledger, as against the stock the account began with.
    for (const auto& [item, held] : now.Held) {
        std::int64_t earned = 0;
        for (const auto& [cause, items] : now.Earned) {
            earned += now.EarnedFrom(cause, item);
        }
        const auto spent = now.Spent.find(item);
        const std::int64_t beyond = held - earned + (spent == now.Spent.end() ? 0 : spent->second);
        const auto opening = _opening.find(item);
        if (!now.Endless.contains(item) && opening != _opening.end() && opening->second != beyond) {
            return true;
        }
    }
    return false;
}

void GrantWatch::Check(const Holdings& now) {
    if (!_last) {
        _paid.clear();
        _piggyPaid = 0;
        _adCredits = 0;
        // A level may already have taken its heart before the first read.
        _heartOwed = true;
    }
    CheckHeld(now);
    // Wins are told apart as they happen, so they are held to their amounts also across what was not read.
    if (const int wins = now.Wins - std::exchange(_winsSeen, now.Wins); wins > 0) {
        _checked["LevelComplete"] += wins;
    }
    if (now.MispaidWins > std::exchange(_mispaidWinsSeen, now.MispaidWins)) {
        throw drive::DriveError(now.MispaidWin);
    }
    if (const int paid = now.AdCoinPayments - std::exchange(_adCoinsSeen, now.AdCoinPayments); paid > 0) {
        _checked["RVCoin"] += paid;
    }
    if (now.MispaidAdCoins > std::exchange(_mispaidAdCoinsSeen, now.MispaidAdCoins)) {
        throw drive::DriveError(now.MispaidAdCoin);
    }
    if (_last) {
        CheckCauses(*_last, now);
    }
}

void GrantWatch::CheckHeld(const Holdings& now) {
    for (const auto& [item, held] : now.Held) {
        if (now.Endless.contains(item)) {
            // An endless item's uses are recorded though nothing is taken: once it is counted again, its balance is
            // noted afresh.
            _opening.erase(item);
            continue;
        }
        std::int64_t earned = 0;
        for (const auto& [cause, items] : now.Earned) {
            earned += now.EarnedFrom(cause, item);
        }
        const auto spent = now.Spent.find(item);
        const std::int64_t beyond = held - earned + (spent == now.Spent.end() ? 0 : spent->second);
        // A balance stops at the end of its range, and the ledger's counts at theirs, each at its own time.
        constexpr std::int64_t Most = std::numeric_limits<int>::max();
        if (held >= Most || earned >= Most || (spent != now.Spent.end() && spent->second >= Most)) {
            _opening[item] = beyond;
            continue;
        }
        const auto [opening, isNew] = _opening.try_emplace(item, beyond);
        if (!isNew && opening->second != beyond) {
            throw drive::DriveError(fmt::format("the player holds {} {}, but the ledger accounts for {}", held, item,
                                                held - beyond + opening->second));
        }
    }
}

void GrantWatch::CheckCauses(const Holdings& last, const Holdings& now) {
    // What each cause paid since the last read, by item.
    std::map<std::string, std::map<std::string, std::int64_t>> paid;
    for (const auto& [cause, items] : now.Earned) {
        for (const auto& [item, amount] : items) {
            if (const std::int64_t gain = amount - last.EarnedFrom(cause, item); gain != 0) {
                paid[cause][item] = gain;
            }
        }
    }
    for (const auto& [cause, items] : last.Earned) {
        for (const auto& [item, amount] : items) {
            if (!now.Earned.contains(cause) || !now.Earned.at(cause).contains(item)) {
                throw drive::DriveError(fmt::format("the ledger forgot the {} {} that {} paid; it now holds {}", amount,
                                                    item, cause, ListEarned(now)));
            }
        }
    }
    for (const auto& [item, amount] : last.Spent) {
        const auto spent = now.Spent.find(item);
        if (spent == now.Spent.end() || spent->second < amount) {
            throw drive::DriveError(
                fmt::format("the ledger forgot that {} {} were spent; it now holds {}", amount, item, ListEarned(now)));
        }
    }
    for (const auto& [cause, items] : paid) {
        for (const auto& [item, gain] : items) {
            if (gain < 0) {
                throw drive::DriveError(fmt::format("the ledger took {} {} back from {}", -gain, item, cause));
            }
        }
        // The shop's purchases and the wins are counted as they are held to their amounts.
        if (cause != Shop && cause != "LevelComplete") {
            ++_checked[cause];
        }
    }
    // An offer seen withdrawn may pay again.
    if (now.PiggyCoins < _piggyPaid) {
        _paid.erase(std::string(Piggy));
    }
    if (now.RacePrize == 0) {
        _paid.erase(std::string(Race));
    }
    if (Total(now.PassUnclaimed) == 0 || Total(now.PassUnclaimed) < Total(last.PassUnclaimed)) {
        _paid.erase(std::string(Pass));
    }
    if (!now.IsGiftOffered) {
        _paid.erase(std::string(Gift));
    }
    const auto once = [&](std::string_view cause) {
        if (!_paid.insert(std::string(cause)).second) {
            throw drive::DriveError(fmt::format("{} paid again before its offer was withdrawn: {}", cause,
                                                ListItems(paid.at(std::string(cause)))));
        }
    };
    const int levelsWon = now.Level - last.Level;
    if (const auto coins = paid.find(std::string(Piggy)); coins != paid.end()) {
        const std::int64_t gain = Total(coins->second);
        if (gain != last.PiggyCoins) {
            throw drive::DriveError(fmt::format("the piggy bank held {} coins and paid {}", last.PiggyCoins, gain));
        }
        once(Piggy);
        _piggyPaid = std::max(1, now.PiggyCoins);
    }
    if (const auto prize = paid.find(std::string(Race)); prize != paid.end()) {
        const std::int64_t gain = Total(prize->second);
        if (gain != last.RacePrize) {
            throw drive::DriveError(fmt::format("the race offered a prize of {} and paid {}", last.RacePrize, gain));
        }
        once(Race);
    }
    if (const auto rewards = paid.find(std::string(Pass)); rewards != paid.end()) {
        // A win between two reads may reach tiers that are then claimed one by one; the reads cannot tell that from
        // a tier paid twice.
        if (levelsWon == 0) {
            for (const auto& [item, gain] : rewards->second) {
                const auto offered = last.PassUnclaimed.find(item);
                if (offered == last.PassUnclaimed.end() || gain > offered->second) {
                    throw drive::DriveError(fmt::format("the pass paid {} {} of the {} it had reached", gain, item,
                                                        offered == last.PassUnclaimed.end() ? 0 : offered->second));
                }
            }
            once(Pass);
        } else {
            _paid.insert(std::string(Pass));
        }
    }
    if (const auto gift = paid.find(std::string(Gift)); gift != paid.end()) {
        if (!last.IsGiftOffered) {
            throw drive::DriveError(
                fmt::format("the daily gift paid {} while it was not offered", ListItems(gift->second)));
        }
        if (gift->second != last.GiftRewards) {
            throw drive::DriveError(fmt::format("the daily gift paid {} of the {} it offered", ListItems(gift->second),
                                                ListItems(last.GiftRewards)));
        }
        once(Gift);
    }
    CheckPurchases(last, now, paid[std::string(Shop)]);

    const auto spentCoins = [](const Holdings& holdings) {
        const auto coins = holdings.Spent.find("Coin");
        return coins == holdings.Spent.end() ? 0 : coins->second;
    };
    // A remote price of 0 is the operator's to set (a negative one is refused), and then a pack costs nothing.
    const auto isFree = [&](const std::string& item) {
        return last.FreeToBuy.contains(item) || now.FreeToBuy.contains(item);
    };
    if (const auto bought = paid.find(std::string(Bought));
        bought != paid.end() && spentCoins(now) <= spentCoins(last) &&
        !std::ranges::all_of(bought->second, [&](const auto& entry) { return isFree(entry.first); })) {
        throw drive::DriveError(fmt::format("{} bought with no coins spent", ListItems(paid.at(std::string(Bought)))));
    }
    // Each watched ad pays once, and a skipped or failed one not at all; the reward may come a little after the ad.
    _adCredits += std::max(0, now.RewardedAdsWatched - last.RewardedAdsWatched);
    if (const auto rewards = paid.find(std::string(Ad)); rewards != paid.end()) {
        int needed = 0;
        for (const auto& [item, gain] : rewards->second) {
            if (item == "Coin" && !last.AdCoins.empty()) {
                needed += AdsForCoins(gain, last, now);
                continue;
            }
            const auto each = last.AdAmount.find(item);
            const std::int64_t amount = each == last.AdAmount.end() ? gain : std::max(1, each->second);
            needed += static_cast<int>((gain + amount - 1) / amount);
        }
        PayForAds(needed, "rewards", ListItems(rewards->second));
    }
    CheckLives(last, now);
    CheckRevives(last, now);
}

void GrantWatch::CheckPurchases(const Holdings& last, const Holdings& now,
                                const std::map<std::string, std::int64_t>& paid) {
    // Each purchase granted since the last read pays what its product does, once.
    std::map<std::string, std::int64_t> owed;
    std::vector<std::string> granted;
    for (const auto& [id, items] : now.Claimed) {
        if (!last.Claimed.contains(id)) {
            granted.push_back(id);
            for (const auto& [item, amount] : items) {
                owed[item] += amount;
            }
        }
    }
    if (!paid.empty() && granted.empty()) {
        throw drive::DriveError(fmt::format("the shop paid {} without a purchase granted", ListItems(paid)));
    }
    if (paid != owed) {
        throw drive::DriveError(fmt::format("the shop paid {} for the purchases {}, which pay {}",
                                            paid.empty() ? "nothing" : ListItems(paid), fmt::join(granted, ", "),
                                            owed.empty() ? "nothing" : ListItems(owed)));
    }
    if (!granted.empty()) {
        _checked[std::string(Shop)] += static_cast<int>(granted.size());
    }
}

int GrantWatch::AdsForCoins(std::int64_t coins, const Holdings& last, const Holdings& now) {
    // A remote setting may have changed the bonus between two reads.
    std::set<std::int64_t> amounts = last.AdCoins;
    amounts.insert(now.AdCoins.begin(), now.AdCoins.end());
    std::optional<std::int64_t> fewest;
    for (const std::int64_t each : amounts) {
        if (coins % each == 0) {
            fewest = std::min(fewest.value_or(coins / each), coins / each);
        }
    }
    if (!fewest) {
        throw drive::DriveError(
            fmt::format("rewarded ads paid {} coins, where one pays {}", coins, fmt::join(amounts, " or ")));
    }
    return static_cast<int>(*fewest);
}

void GrantWatch::PayForAds(int ads, std::string_view what, std::string_view items) {
    if (ads > _adCredits) {
        throw drive::DriveError(
            fmt::format("{} for {} rewarded ads, of which {} were watched: {}", what, ads, _adCredits, items));
    }
    _adCredits -= ads;
}

void GrantWatch::CheckLives(const Holdings& last, const Holdings& now) {
    // The hearts that a restore or an erase put in place are its own, which the last read's tell nothing of; a level
    // may have started on them since, whose heart a win gives back.
    if (_isLanding) {
        _heartOwed = true;
        return;
    }
    // Hearts that were due by the clock may have come, however many, and a level's start may hide among them.
    if (std::max(now.Clock, now.LatestClock) >= last.NextLifeTime) {
        _heartOwed = true;
        return;
    }
    // A refill fills the hearts for its price, unless it is the free first one; a level may start right after.
    const std::int64_t paid = now.SpentOn("Lives") - last.SpentOn("Lives");
    const auto refilled = [&] {
        return fmt::format("the hearts were refilled from {} to {} for {} coins of the {} it costs", last.Lives,
                           now.Lives, paid, last.RefillCost);
    };
    if (paid > 0 || (last.IsRefillFree && !now.IsRefillFree)) {
        if (!last.IsRefillFree && paid < last.RefillCost) {
            throw drive::DriveError(refilled());
        }
        ++_checked["Refill"];
        _heartOwed = true;
        return;
    }
    const int gain = now.Lives - last.Lives;
    // Only a refill fills the hearts and starts the next one's count again, when none was due, but for the heart of
    // a watched ad that fills the last place. A remote price of 0 (a negative one is refused) makes a refill cost
    // nothing.
    const bool isForAds = _adCredits > 0 && gain <= _adCredits * std::max(1, last.LivesOnAd);
    if (gain > 0 && now.Lives == now.MaxLives && now.NextLifeTime != last.NextLifeTime && !isForAds) {
        if (last.RefillCost != 0 && now.RefillCost != 0) {
            throw drive::DriveError(refilled());
        }
        ++_checked["Refill"];
        _heartOwed = true;
        return;
    }
    // Only a level's start takes a heart, and a win gives back the last one taken, once.
    if (gain < 0) {
        _heartOwed = true;
    }
    if (gain <= 0) {
        return;
    }
    // A higher maximum comes with three.
    int explained = std::exchange(_heartOwed, false) ? 1 : 0;
    explained += now.MaxLives > last.MaxLives ? 3 : 0;
    const int fromAds = gain - explained;
    if (fromAds > 0) {
        const int each = std::max(1, last.LivesOnAd);
        const int ads = (fromAds + each - 1) / each;
        PayForAds(ads, "hearts", fmt::format("{} hearts, {} to {}", fromAds, last.Lives, now.Lives));
        _checked["RVLife"] += ads;
    }
}

void GrantWatch::CheckRevives(const Holdings& last, const Holdings& now) {
    if (now.UnderpaidRevives > last.UnderpaidRevives) {
        throw drive::DriveError(now.UnderpaidRevive);
    }
    const int forAds = now.RevivesForAds - last.RevivesForAds;
    if (forAds > 0) {
        PayForAds(forAds, "revives", fmt::format("{} revives", forAds));
        _checked["ReviveForAd"] += forAds;
    }
    if (now.RevivesForCoins > last.RevivesForCoins) {
        _checked["ReviveForCoins"] += now.RevivesForCoins - last.RevivesForCoins;
    }
    if (now.FreeRevives > last.FreeRevives) {
        _checked["FreeRevive"] += now.FreeRevives - last.FreeRevives;
    }
}

std::string GrantWatch::Describe() const {
    std::string text;
    for (const auto& [cause, count] : _checked) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, cause);
    }
    return text.empty() ? "no grants" : text;
}

} // namespace monkey
