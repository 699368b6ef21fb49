/*
 * Follows a winning streak from its saved count to the zaps that it puts on the arrows of the next
 * board, and the powerups chosen in the popup before a level. Fixtures write the streak, the level
 * and the configuration before launch, and the tests then win, restart or buy through the running
 * game. Charges are dropped on the board over time by a carrier, so tests wait for the board to be
 * reached before they count them. Remote payloads are checked both for what they change and for
 * being refused whole when one value is bad.
 */
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Powerups/PowerupKinds.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "game/economy/EconomyTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/kinds/ZapArrow.h"
#include "puzzle/play/ArrowsController.h"

namespace {

// Gives the boosters as unlocked and introduced from the start, so that their popups do not come
// between a win and the next board.
class WinStreak : public EconomyTest {
protected:
    WinStreak() { OwnBoosters(); }

    static StreakSystem& Streak() { return Systems().StreakSystem(); }

    /// Waits until this many payloads of the streak have been refused.
    void UntilRefused(int payloads) {
        // The count covers the whole test and is compared for equality, so a caller passes the
        // running total: 1 for the first refusal, 2 for the second.
        Game.Until([&] { return Logged.Count("The remote payload of Streak_System was ignored") == payloads; },
                   "the payload's refusal");
    }

    // Must run before the launch. The text in more is pasted inside the object straight after a
    // value, so it has to begin with a comma.
    void HoldStreak(int count, int tier, std::string_view more = "") {
        Game.Configure("StreakSystem", fmt::format(R"({{"StreakUnlockLevel": 1{}}})", more));
        Preset("StreakCount", count);
        Preset("StreakTierIndex", tier);
    }

    std::vector<int> ChargedArrows() const {
        std::vector<int> ids;
        // The controller is dereferenced unchecked, so this may be called only while a board
        // exists.
        const auto& board = *puzzle::FindQuivarnController()->GameRefs().ArrowsController;
        for (const auto& arrow : Game.Arrows()) {
            if (board.GetBaseArrow(arrow.Id)->FindBehaviour<puzzle::ZapArrow>()) {
                ids.push_back(arrow.Id);
            }
        }
        return ids;
    }
};

TEST_F(WinStreak, WinsAfterTheUnlockClimbThreeTiersEachWithMoreZaps) {
    Game.Configure("StreakSystem", R"({"StreakUnlockLevel": 2})");
    Start(FreeRows());
    // The first win only unlocks it.
    const std::pair<int, int> countAndZaps[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (const auto& [count, zaps] : countAndZaps) {
        const int won = Systems().LevelSystem().MaxUnlockedLevel();
        Game.Solve();
        // The win has to be recorded before ReachBoard is asked for, otherwise the board just
        // solved could be taken for the next one.
        Game.Until([&] { return Systems().LevelSystem().MaxUnlockedLevel() == won + 1; }, "the win");
        Game.ReachBoard();
        EXPECT_EQ(Streak().StreakCount(), count);
        EXPECT_EQ(std::ssize(ChargedArrows()), zaps) << "at a streak of " << count;
    }
    EXPECT_FALSE(Streak().IsWinningSpree());
    // Tiers count from zero, so 2 is the third, and -1 stands for none in the tests below.
    EXPECT_EQ(Game.Get("StreakTierIndex"), Json(2));
}

TEST_F(WinStreak, AChargedArrowBurnsAnotherAndARestartEndsTheStreak) {
    HoldStreak(2, 0);
    Start(FreeRows());
    // A streak of 2 gives one charged arrow. Taking it with at() makes the test throw if there is
    // none.
    Game.TapArrow(ChargedArrows().at(0));
    // Waits for four or fewer on a steady board, and the next line then insists on four: 6 less
    // the tapped arrow and the one it burns. A zap that took more would be caught there.
    Game.Until([&] { return ArrowsLeft() <= 4 && Game.IsBoardSteady(); }, "the burnt arrow to leave");
    EXPECT_EQ(ArrowsLeft(), 4);

    Systems().GameSystem().RestartGame();
    Game.ReachBoard();
    EXPECT_EQ(Streak().StreakTierIndex(), -1);
    EXPECT_EQ(Game.Get("StreakCount"), Json(0));
    EXPECT_TRUE(ChargedArrows().empty());
}

TEST_F(WinStreak, ACarrierWithNothingToZapLetsPlayBeginEvenOnALargeBoard) {
    // The saved tier of 7 is beyond the table, and the game must bring it down to 2, the highest.
    HoldStreak(9, 7);
    // The one piece on this board cannot be charged, so the carrier has no target, and play still
    // has to begin.
    Launch(LevelBuilder(40, 60).Bomb({{20, 30}, {19, 30}}, 5));
    Game.ReachBoard();
    EXPECT_EQ(Streak().StreakTierIndex(), 2);
    EXPECT_TRUE(ChargedArrows().empty());
}

TEST_F(WinStreak, LeavingInTheMiddleOfADropChargesNothingOnTheNextBoard) {
    HoldStreak(5, 2);
    Launch(FreeRows());
    // Stops at the first charge to land, while others of the three may still be on their way.
    Game.Until([&] { return !ChargedArrows().empty(); });
    Systems().GameSystem().RestartGame();
    Game.ReachBoard();
    // Long enough for a carrier that came to have dropped its charges.
    Game.Wait(3);
    // The restart also ended the streak, so neither a leftover charge nor a new one belongs on
    // this board.
    EXPECT_TRUE(ChargedArrows().empty());
    EXPECT_TRUE(Game.Blockers().empty());
}

TEST_F(WinStreak, ABoostersTutorialWaitsForTheCarrier) {
    HoldStreak(5, 2);
    // Undoes for Wand what the fixture's constructor preset, so its unlock popup and tutorial do
    // come.
    Preset("WandUnlockPopupShown", false);
    Preset("WandTutorialShown", false);
    Launch(FreeRows());
    Game.Tap("Claim");
    Game.Until(Views::TutorialMaskView);
    // The three charges are already on the board when the tutorial opens, which shows that it did
    // not cut in on the carrier.
    EXPECT_EQ(ChargedArrows().size(), 3u);
}

TEST_F(WinStreak, ARemoteTableThatMissesATierIsRefused) {
    Game.ExpectError("The remote payload of Streak_System was ignored");
    HoldStreak(0, -1);
    Start(FreeRows());
    // One entry cannot serve three tiers. The payload also tries to switch the streak off, and the
    // check after it shows that no part of a refused payload is applied.
    Game.Remote("Streak_System", R"({"ZapsCountByTier": [9], "IsNewStreakEnabled": false})");
    UntilRefused(1);
    EXPECT_TRUE(Streak().IsUnlocked());

    Game.Remote("Streak_System", R"({"ZapsCountByTier": [4, 5, 6]})");
    Game.Until([] { return Streak().ZapsCountByTier() == std::vector{4, 5, 6}; }, "the new table");
    EXPECT_TRUE(Streak().IsUnlocked());

    // A count that would hold the board for minutes, or a negative one, is refused as a whole.
    int refusals = 1;
    for (const char* payload : {R"({"ZapsCountByTier": [1, 1000000000, 3]})", R"({"ZapsCountByTier": [1, -2, 3]})"}) {
        Game.Remote("Streak_System", payload);
        UntilRefused(++refusals);
        EXPECT_EQ(Streak().ZapsCountByTier(), (std::vector{4, 5, 6})) << payload;
    }
}

TEST_F(EconomyTest, ExtraTimeHoldsTheClockWhileItFliesAndThenAddsToIt) {
    Game.Configure("LevelSystem", R"({"LevelType": "StarTimer"})");
    Start(FreeRows());
    Game.MakeMove();
    // The cast throws if the configured level type did not produce a timed level, so the test
    // cannot go on with the wrong clock.
    const ILevelTimer& clock = dynamic_cast<BaseTimerLevelSystem&>(Systems().LevelSystem().LevelMode()).TimerSystem();
    const float before = clock.Time();
    Systems().PreLevelPowerupsSystem().ApplyPowerup(PowerupTypes::ExtraTime, ExtraTimePowerupProductionData{});
    Game.Wait(ExtraTimePowerupProductionData::FlightSeconds - 0.1f);
    // Exact equality is meant: the clock stands still during the flight, so even one frame of
    // running would fail here.
    EXPECT_EQ(clock.Time(), before);
    // The time lands as the flight ends, and the clock then runs on for a second.
    Game.Wait(1.1f);
    // The powerup adds 20 and one second has run since it landed, so 20 - 1 = 19. The tolerance
    // allows for the frames around the landing.
    EXPECT_NEAR(clock.Time(), before + 19, 0.2f);
}

// Puts the player on level 6 with both powerups unlocked and the popup switched on. The streak of
// 1 has no tier yet. Tests launch to the home screen and go through Play, so they use Launch and
// not Start, which waits for a board.
class PreLevelPopup : public WinStreak {
protected:
    PreLevelPopup() {
        HoldStreak(1, -1, R"(, "CanShowPreLevelBooster": true)");
        Game.Configure("PreLevelPowerupsSystem", R"({"Rocket": {"UnlockLevel": 1}, "ExtraTime": {"UnlockLevel": 1}})");
        Preset("CurrentLevel", 6);
        Preset("PreDefinedLevel", 6);
    }

    void Open() {
        Game.Tap("Play");
        Game.Until(Views::PrelevelPowerUps);
    }

    static int Owned(PowerupTypes type) { return Systems().PreLevelPowerupsSystem().GetInventory(type); }
};

TEST_F(PreLevelPopup, TakesOneOfWhatIsSelectedAndADeclinedPurchaseSelectsNothing) {
    Preset("RocketInventory", 2);
    Preset("Coins", 300);
    Launch(FreeRows());
    Open();
    Game.Tap("Info");
    Game.Tap("StreakInfoView/Ok");

    // The second tap takes the selection back, so both rockets are still there after the start.
    Game.Tap("Rocket");
    Game.Tap("Rocket");
    Game.Tap("ExtraTime");
    Game.Tap("BuyPrelevelPowerupPopup/Close");
    Systems().PreLevelPowerupsSystem().AddInventory(PowerupTypes::ExtraTime, 1, GameItemSource::Debugger);
    // If the declined purchase had left ExtraTime selected, this tap would clear it and the one
    // just added would remain. An inventory of zero after the start shows that it was selected
    // here.
    Game.Tap("ExtraTime");
    Game.Tap("Start");
    Game.UntilBoardReady();
    EXPECT_EQ(Owned(PowerupTypes::Rocket), 2);
    EXPECT_EQ(Owned(PowerupTypes::ExtraTime), 0);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(PreLevelPopup, APurchaseSelectsWhatItBought) {
    Preset("Coins", 300);
    Launch(FreeRows());
    Open();
    Game.Tap("Rocket");
    Game.Tap("Pay");
    Game.Tap("Start");
    EXPECT_EQ(Coins(), 0);
    // The pack holds three and the start uses one, so 3 - 1 = 2. Rocket was not tapped again after
    // Pay, so the purchase itself selected it.
    EXPECT_EQ(Owned(PowerupTypes::Rocket), 2);
}

// An entry names only what it changes; a purchase that paid nothing, or a price that paid coins, would be no sale.
TEST_F(PreLevelPopup, RemoteTermsKeepWhatTheyLeaveOutAndRefuseASaleForNothing) {
    Game.ExpectError("The remote payload of PrelevelPowerup_Configs was ignored");
    Preset("Coins", 300);
    Launch(FreeRows());
    // Kept as a reference, so the checks below read the current settings after each payload and
    // not a copy from before.
    const PowerupSettings& rocket = Systems().PreLevelPowerupsSystem().GetPowerup(PowerupTypes::Rocket).Settings();
    Game.Remote("PrelevelPowerup_Configs", R"({"PowerupTypesData": [{"PowerupTypes": "Rocket", "Cost": 200}]})");
    Game.Step(2);
    // The valid payload must have arrived before the bad ones are sent. From here on 200 is the
    // price that they must not change.
    ASSERT_EQ(rocket.Cost, 200);
    for (const char* terms :
         {R"("Cost": -300)", R"("AmountOnCoins": 0)", R"("AmountOnCoins": -3)", R"("AmountOnRv": 0)"}) {
        Game.Remote("PrelevelPowerup_Configs",
                    fmt::format(R"({{"PowerupTypesData": [{{"PowerupTypes": "Rocket", {}}}]}})", terms));
        Game.Step(2);
        EXPECT_EQ(rocket.Cost, 200) << terms;
        EXPECT_EQ(rocket.AmountOnCoins, 3) << terms;
        EXPECT_EQ(rocket.AmountOnRV, 1) << terms;
    }
    // These were never named in a payload, so a partial entry must not have reset them to false.
    EXPECT_TRUE(rocket.CanPurchaseFromCoins && rocket.CanPurchaseFromRv && rocket.CanShowPurchasePopup);

    Open();
    Game.Tap("Rocket");
    Game.Tap("Pay");
    Game.Tap("Start");
    // The price from the accepted payload is the one charged: 300 - 200 = 100.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Owned(PowerupTypes::Rocket), 2);
}

TEST_F(PreLevelPopup, AnAdEarnsAPowerupAndSelectsIt) {
    Launch(FreeRows());
    Open();
    Game.Tap("Rocket");
    Game.Tap("WatchAd");
    Game.Until([&] { return Game.CanTap("HouseAd/Close"); });
    Game.Tap("HouseAd/Close");
    Game.UntilClosed(Views::BuyPrelevelPowerupPopup);
    // The ad pays one, and it is read before Start, which then uses it up because the ad also
    // selected it.
    EXPECT_EQ(Owned(PowerupTypes::Rocket), 1);
    Game.Tap("Start");
    EXPECT_EQ(Owned(PowerupTypes::Rocket), 0);
}

TEST_F(PreLevelPopup, ClosingGivesBackOnlyALifeThatWasTaken) {
    Launch(FreeRows());
    BaseLivesSystem& lives = Systems().LivesSystem();
    // With two lives gone the count has room to rise, so a life given back without having been
    // taken would show.
    lives.DeductLives(2);
    // The finite pass has to come first, since infinite lives stay on once they are activated. In
    // that pass a life is taken and returned. In the second none is taken, so closing must add
    // none.
    for (const bool isInfinite : {false, true}) {
        if (isInfinite) {
            lives.ActivateInfiniteLives(600);
        }
        const int before = lives.LivesCount();
        Open();
        Game.Tap("PrelevelPowerUps/Close");
        EXPECT_EQ(lives.LivesCount(), before);
    }
}

} // namespace
