#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "support/GameTest.h"

namespace velkit {

/// The whole game at home on level 6, at 13:00 UTC, with one event unlocked and nothing else to introduce.
class LiveEventTest : public GameTest {
protected:
    LiveEventTest() {
        Game.SetClock(DateTime(2026, 7, 10, 13));
        Game.Configure("ProfileConfigs", R"({"UnlockLevel": 1000})");
        Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
        Preset("CurrentLevel", 5);
        Preset("PreDefinedLevel", 5);
        Preset("TotalStars", 15);
    }

    /// Wins the next level with three stars, and leaves its end screen by the way home.
    void WinAndGoHome() {
        Game.Play(1);
        Game.Until([this] { return Game.CanTap("LevelComplete/Home"); }, "the way home");
        Game.Tap("LevelComplete/Home");
    }

    void UntilHomeAnswers() {
        Game.Until([this] { return Game.CanTap("Play") && Game.CanTap("Market"); }, "a usable home");
    }

    static int Coins() { return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin); }
};

} // namespace velkit
