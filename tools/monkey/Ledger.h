#pragma once

#include "monkey/Grants.h"

// What the ledger checks and the offers' rules share: the ledger's names of the causes, and how amounts are told.
namespace monkey {

/// Causes that pay once for each offer: the next payment must wait until the offer has been seen withdrawn.
inline constexpr std::string_view Piggy = "Piggy";
inline constexpr std::string_view Race = "PoolParty";
inline constexpr std::string_view Pass = "BattlePass";
inline constexpr std::string_view Ad = "RV";
inline constexpr std::string_view Gift = "DailyGift";
inline constexpr std::string_view Shop = "Market";
/// Boosters and powerups bought with coins.
inline constexpr std::string_view Bought = "Coin";

/// As "3 Coin, 1 Hint".
std::string ListItems(const std::map<std::string, std::int64_t>& items);
/// What the ledger says each cause paid, and what was spent and is held.
std::string ListEarned(const Holdings& holdings);
std::int64_t Total(const std::map<std::string, std::int64_t>& items);

} // namespace monkey
