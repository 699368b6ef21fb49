#include "monkey/Grants.h"

#include "drive/GameDriver.h"
#include "monkey/Ledger.h"

#include <limits>

namespace monkey {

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
    const Paid paid = CheckLedger(last, now);
    ForgetWithdrawnOffers(last, now);
    CheckPiggyBank(last, now, paid);
    CheckRace(last, now, paid);
    CheckPass(last, now, paid);
    CheckDailyGift(last, now, paid);
    CheckPurchases(last, now, PaidBy(paid, Shop));
    CheckBought(last, now, paid);
    CheckAdRewards(last, now, paid);
    CheckLives(last, now);
    CheckRevives(last, now);
}

GrantWatch::Paid GrantWatch::CheckLedger(const Holdings& last, const Holdings& now) {
    // What each cause paid since the last read, by item.
    Paid paid;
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
    return paid;
}

std::string GrantWatch::Describe() const {
    std::string text;
    for (const auto& [cause, count] : _checked) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, cause);
    }
    return text.empty() ? "no grants" : text;
}

} // namespace monkey
