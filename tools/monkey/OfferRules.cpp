// The rules of each offer and cause: what it may pay, how often, and what it must have taken for it.

#include "monkey/Grants.h"

#include "drive/GameDriver.h"
#include "monkey/Ledger.h"

namespace monkey {

const std::map<std::string, std::int64_t>& GrantWatch::PaidBy(const Paid& paid, std::string_view cause) {
    static const std::map<std::string, std::int64_t> nothing;
    const auto items = paid.find(std::string(cause));
    return items == paid.end() ? nothing : items->second;
}

void GrantWatch::ForgetWithdrawnOffers(const Holdings& last, const Holdings& now) {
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
}

void GrantWatch::PayOnce(std::string_view cause, const std::map<std::string, std::int64_t>& items) {
    if (!_paid.insert(std::string(cause)).second) {
        throw drive::DriveError(
            fmt::format("{} paid again before its offer was withdrawn: {}", cause, ListItems(items)));
    }
}

void GrantWatch::CheckPiggyBank(const Holdings& last, const Holdings& now, const Paid& paid) {
    const auto& coins = PaidBy(paid, Piggy);
    if (coins.empty()) {
        return;
    }
    const std::int64_t gain = Total(coins);
    if (gain != last.PiggyCoins) {
        throw drive::DriveError(fmt::format("the piggy bank held {} coins and paid {}", last.PiggyCoins, gain));
    }
    PayOnce(Piggy, coins);
    _piggyPaid = std::max(1, now.PiggyCoins);
}

void GrantWatch::CheckRace(const Holdings& last, const Holdings&, const Paid& paid) {
    const auto& prize = PaidBy(paid, Race);
    if (prize.empty()) {
        return;
    }
    const std::int64_t gain = Total(prize);
    if (gain != last.RacePrize) {
        throw drive::DriveError(fmt::format("the race offered a prize of {} and paid {}", last.RacePrize, gain));
    }
    PayOnce(Race, prize);
}

void GrantWatch::CheckPass(const Holdings& last, const Holdings& now, const Paid& paid) {
    const auto& rewards = PaidBy(paid, Pass);
    if (rewards.empty()) {
        return;
    }
    // A win between two reads may reach tiers that are then claimed one by one; the reads cannot tell that from a
    // tier paid twice.
    if (now.Level != last.Level) {
        _paid.insert(std::string(Pass));
        return;
    }
    for (const auto& [item, gain] : rewards) {
        const auto offered = last.PassUnclaimed.find(item);
        if (offered == last.PassUnclaimed.end() || gain > offered->second) {
            throw drive::DriveError(fmt::format("the pass paid {} {} of the {} it had reached", gain, item,
                                                offered == last.PassUnclaimed.end() ? 0 : offered->second));
        }
    }
    PayOnce(Pass, rewards);
}

void GrantWatch::CheckDailyGift(const Holdings& last, const Holdings&, const Paid& paid) {
    const auto& gift = PaidBy(paid, Gift);
    if (gift.empty()) {
        return;
    }
    if (!last.IsGiftOffered) {
        throw drive::DriveError(fmt::format("the daily gift paid {} while it was not offered", ListItems(gift)));
    }
    if (gift != last.GiftRewards) {
        throw drive::DriveError(
            fmt::format("the daily gift paid {} of the {} it offered", ListItems(gift), ListItems(last.GiftRewards)));
    }
    PayOnce(Gift, gift);
}

void GrantWatch::CheckBought(const Holdings& last, const Holdings& now, const Paid& paid) {
    const auto& bought = PaidBy(paid, Bought);
    const auto spentCoins = [](const Holdings& holdings) {
        const auto coins = holdings.Spent.find("Coin");
        return coins == holdings.Spent.end() ? 0 : coins->second;
    };
    // A remote price of 0 is the operator's to set (a negative one is refused), and then a pack costs nothing.
    const auto isFree = [&](const auto& entry) {
        return last.FreeToBuy.contains(entry.first) || now.FreeToBuy.contains(entry.first);
    };
    if (!bought.empty() && spentCoins(now) <= spentCoins(last) && !std::ranges::all_of(bought, isFree)) {
        throw drive::DriveError(fmt::format("{} bought with no coins spent", ListItems(bought)));
    }
}

void GrantWatch::CheckAdRewards(const Holdings& last, const Holdings& now, const Paid& paid) {
    // Each watched ad pays once, and a skipped or failed one not at all; the reward may come a little after the ad.
    _adCredits += std::max(0, now.RewardedAdsWatched - last.RewardedAdsWatched);
    const auto& rewards = PaidBy(paid, Ad);
    if (rewards.empty()) {
        return;
    }
    int needed = 0;
    for (const auto& [item, gain] : rewards) {
        if (item == "Coin" && !last.AdCoins.empty()) {
            needed += AdsForCoins(gain, last, now);
            continue;
        }
        const auto each = last.AdAmount.find(item);
        const std::int64_t amount = each == last.AdAmount.end() ? gain : std::max(1, each->second);
        needed += static_cast<int>((gain + amount - 1) / amount);
    }
    PayForAds(needed, "rewards", ListItems(rewards));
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

} // namespace monkey
