#pragma once

#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

using namespace velkit;

/// The whole game on its first levels, with features unlocked early as each test needs them.
class EconomyTest : public GameTest {
protected:
    /// Six arrows, all free.
    static LevelBuilder FreeRows() {
        LevelBuilder board(6, 6);
        for (int row = 0; row < 6; ++row) {
            board.Arrow({{3, row}, {2, row}, {1, row}});
        }
        return board;
    }

    /// Two arrows that face each other.
    static LevelBuilder Deadlock() { return LevelBuilder(6, 6).Arrow({{1, 2}, {0, 2}}).Arrow({{4, 2}, {5, 2}}); }

    /// Has every booster unlocked from the start and already introduced. `settings` are more for one of them.
    void OwnBoosters(std::string_view booster = "Hint", std::string_view settings = "") {
        std::string entries;
        for (const std::string name : {"Hint", "Eraser", "Wand", "GridScale"}) {
            Preset(name + "UnlockPopupShown", true);
            Preset(name + "TutorialShown", true);
            const std::string more = name == booster && !settings.empty() ? fmt::format(", {}", settings) : "";
            entries += fmt::format(R"({}"{}": {{"UnlockingLevel": 1{}}})", entries.empty() ? "" : ", ", name, more);
        }
        Game.Configure("BoostersSystem", fmt::format(R"({{"Settings": {{{}}}}})", entries));
    }

    void Launch(const puzzle::QuivarnLevelData& board) {
        for (int level = 1; level <= 7; ++level) {
            UseBoard(level, board);
        }
        Game.Launch();
    }

    /// Launches, and waits until the board takes taps and its bar answers.
    void Start(const puzzle::QuivarnLevelData& board) {
        Launch(board);
        Game.Until([this] { return Game.IsBoardReady() && Game.Blockers().empty() && Game.CanTap("Pause"); },
                   "the board and its bar");
    }

    static IBoosterSystem& Boosters() { return Systems().BoostersSystem(); }
    static int Stock(BoosterType type) { return Boosters().GetCurrentBoosterAmount(type); }
    static int Coins() { return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin); }
    int ArrowsLeft() const { return static_cast<int>(Game.Arrows().size()); }
};
