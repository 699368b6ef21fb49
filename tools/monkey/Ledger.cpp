/*
 * Checks the saved coin balance against the saved lifetime ledger, which must account for it
 * exactly, and words the difference if there is one.
 */
#include "monkey/Ledger.h"

namespace monkey {

// Nothing is returned both when the two agree and when the ledger can't be read as an object.
// Sources of 500 and 120 coins with a sink of 200 call for 420.
std::optional<std::string> FindCoinMismatch(const drive::Player& game) {
    const auto ledger = engine::Json::TryParse(game.Get("LifeTimeEconomyJourneyData").AsString());
    if (!ledger || !ledger->IsObject()) {
        return std::nullopt;
    }
    const auto total = [&](std::string_view side) {
        std::int64_t sum = 0;
        if (const engine::Json* causes = ledger->Find(side); causes && causes->IsObject()) {
            for (const auto& [cause, items] : causes->AsObject()) {
                const engine::Json* coins = items.IsObject() ? items.Find("Coin") : nullptr;
                sum += coins && coins->IsInteger() ? coins->AsInt64() : 0;
            }
        }
        return sum;
    };
    const std::int64_t expected = total("Source") - total("Sink");
    const std::int64_t coins = game.Get("Coins").AsInt64();
    if (coins == expected) {
        return std::nullopt;
    }
    return fmt::format("the player holds {} coins, but the ledger accounts for {}: {}", coins, expected,
                       ledger->Dump());
}

} // namespace monkey
