/*
 * Checks how lives are spent, given back, refilled and returned by the clock, and what the player
 * is shown meanwhile. The tests move a controlled clock and then wait for a tick, since lives
 * catch up only then or at a launch. One life returns every 30 minutes here, and the time of the
 * next one is kept in LiveResetTime as epoch seconds. Later tests cover infinite lives, refills
 * for coins and the question asked on leaving a level.
 */
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/Flow/LevelCompleteStarFlowSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Lives/LifeDeductionSystem.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Warning/WarningSystem.h"
#include "support/LevelLoopTest.h"

#include <utility>
#include <vector>

namespace velkit {

namespace {

constexpr int Minutes = 60;

// Counts the ticks it hears, so that a test can tell when one has happened.
struct TickCounter : Object, IClock {
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

class LivesTest : public LevelLoopTest {
protected:
    LivesTest() { Game.Configure("LivesSystem", R"({"Settings": {"LivesResetIntervalMinutes": 30}})"); }

    static int Count() { return Lives().LivesCount(); }
    double MinutesToNextLife() {
        return static_cast<double>(Game.Get("LiveResetTime").AsInt64() - Game.Clock().EpochSeconds()) / Minutes;
    }
    /// Moves the clock on, and waits for the lives to catch up with it on the clock's next tick.
    void Pass(int seconds) {
        Game.AdvanceClock(seconds);
        TickCounter ticks;
        Systems().ClockSystem().StateSubscription().Subscribe(ticks);
        Game.Until([&] { return ticks.Ticks > 0; }, "the clock's tick");
        // The counter lives on the stack, so it has to leave the subscription before Pass returns.
        Systems().ClockSystem().StateSubscription().UnSubscribe(ticks);
    }
};

TEST_F(LivesTest, CatchesUpAtLaunchAndCarriesTheRestOver) {
    struct Case {
        int Saved, MinutesLate, Expected, MinutesToNext;
    };
    // In the first case a life was due 65, 35 and 5 minutes ago: three are added to the one saved,
    // and 25 of the next 30 minutes remain. In the second the lives are full after one, and the
    // rest of the time is not carried over. In the third the next life is still 10 minutes away.
    for (const Case c : {Case{1, 65, 4, 25}, {4, 65, 5, 30}, {1, -10, 1, 10}}) {
        Preset("CurrentLevel", 6);
        Preset("LivesCount", c.Saved);
        Preset("LiveResetTime", Game.Clock().EpochSeconds() - c.MinutesLate * Minutes);
        Launch();
        EXPECT_EQ(Count(), c.Expected);
        EXPECT_NEAR(MinutesToNextLife(), c.MinutesToNext, 0.2);
    }
}

TEST_F(LivesTest, ReturnWithTheClockButNotWhenItIsSetBack) {
    Game.ExpectError("The remote payload of Lives_Configs was ignored");
    LaunchAt(6);
    EXPECT_EQ(Lives().GetLivesTimeToShow().Key, LocalizedTextKeys::Common_Full);
    // Takes more lives than there are, and the count stops at 0.
    Lives().DeductLives(9);
    Lives().ForceResetLivesTime();
    EXPECT_FALSE(Lives().CanPlay());
    EXPECT_EQ(Lives().GetLivesTimeToShow().Text, " 30: 00");

    // Together the two steps come to 29 minutes, one short of a life. Setting the clock back
    // neither gives a life nor loses the wait.
    Pass(-100 * Minutes);
    Pass(129 * Minutes);
    EXPECT_EQ(Count(), 0);
    Pass(1 * Minutes);
    EXPECT_EQ(Count(), 1);
    EXPECT_NEAR(MinutesToNextLife(), 30, 0.1);

    // An interval of 0 is refused, and the bypass flag in the same payload goes with it, so lives
    // can still be deducted.
    Remote("Lives_Configs", R"({"LivesResetIntervalMinutes": 0, "CanByPassLives": true})");
    EXPECT_TRUE(Lives().CanDeductLife());
}

// Found by chaos seed 281: a refill priced at -1 from afar paid the player a coin.
TEST_F(LivesTest, ARefillPricedBelowNothingFromAfarIsIgnored) {
    Game.ExpectError("The remote payload of Lives_Configs was ignored");
    LaunchAt(6);
    const int price = Lives().RefillCost();
    Remote("Lives_Configs", R"({"LivesRefillCost": -1})");
    EXPECT_EQ(Lives().RefillCost(), price);
    // Zero is the lowest price accepted, which makes the refill free.
    Remote("Lives_Configs", R"({"LivesRefillCost": 0})");
    EXPECT_EQ(Lives().RefillCost(), 0);
}

TEST_F(LivesTest, AWinGivesTheLifeBackUnlessItPaidForAReplay) {
    LaunchAt(6);
    Win(2);
    EXPECT_EQ(Count(), 5);
    dynamic_cast<LevelCompleteStarFlowSystem&>(Systems().LevelFlowSystem().LevelCompleteFlow())
        .Replay(LevelReplayType::Life);
    Session().LevelComplete();
    // The win returns the life for the level itself, but the one that paid for the replay stays
    // spent.
    EXPECT_EQ(Count(), 4);

    Session().LoadGame();
    Session().LevelFail();
    Session().RestartGame();
    // Loading the level takes the count from 4 to 3, the failure gives nothing back, and the
    // restart takes one more.
    EXPECT_EQ(Count(), 2);
    Session().LevelComplete();
    EXPECT_EQ(Count(), 3);
}

TEST_F(LivesTest, InfiniteLivesAddUpAndCostNothingInEitherVariant) {
    // Basic shows one life fewer during the level and returns it even after a failure; StarTimer
    // never shows it as taken.
    for (const auto& [variant, duringLevel] : {std::pair{"Basic", 4}, {"StarTimer", 5}}) {
        Game.Configure("LivesSystem", fmt::format(R"({{"Variant": "{}"}})", variant));
        LaunchAt(6);
        Lives().ActivateInfiniteLives(60 * Minutes);
        Lives().ActivateInfiniteLives(60 * Minutes);
        Session().LoadGame();
        EXPECT_EQ(Count(), duringLevel);
        Session().LevelFail();
        EXPECT_EQ(Count(), 5);

        // Two activations of 60 minutes make 120, so they still hold at 119 and end one minute
        // later.
        Pass(119 * Minutes);
        EXPECT_TRUE(Lives().IsInfiniteLivesActive());
        Pass(1 * Minutes);
        EXPECT_FALSE(Lives().IsInfiniteLivesActive());
    }
}

TEST_F(LivesTest, TheInfiniteLivesCountdownHoldsPast2038AndUnderAClockSetBackBeforeIt) {
    Game.SetClock(DateTime(2100, 1, 1));
    LaunchAt(6);
    Lives().ActivateInfiniteLives(90 * Minutes);
    const auto shown = [] {
        const TextData text = Lives().GetLivesTimeToShow();
        return Localized(text.Key, text.Args);
    };
    EXPECT_EQ(shown(), "01h 30m");
    // Saved at the end of the frame.
    Game.Step();

    // They still end at half past one on the first day of 2100: 27,027 days and thirteen hours on.
    Game.Kill();
    // The time left, over 2.3 thousand million seconds, no longer fits a signed 32-bit number, and
    // neither does the end time itself.
    Game.SetClock(DateTime(2026, 1, 1).AddSeconds(12.5 * 3600));
    Launch();
    EXPECT_EQ(shown(), "27027d 13h");
}

TEST_F(LivesTest, OnlyTheFirstRefillIsFree) {
    LaunchAt(6);
    const auto refill = [] {
        bool wasFilled = false;
        Lives().DeductLives(5);
        Lives().RefillLives({}, [&](bool filled) { wasFilled = filled; });
        // The result is read right after the call, so RefillLives has to answer before it returns.
        EXPECT_EQ(Count(), wasFilled ? 5 : 0);
        return wasFilled;
    };
    // The coins cover exactly one refill: the first is free, the second takes them all, and the
    // third is refused and leaves no lives.
    SetCoins(Lives().RefillCost());
    EXPECT_TRUE(refill());
    EXPECT_TRUE(refill());
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(refill());

    Lives().IncreaseMaxLives(2);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Lives().MaxLivesCount(), 7);
}

TEST_F(LivesTest, LeavingALevelAsksFirstUnlessNothingIsAtStake) {
    LaunchAt(6);
    Session().LoadGame();
    LifeDeductionSystem& leaving = Systems().LifeDeductionSystem();
    Systems().WarningSystem().AddWarning(WarningType::Lives);
    leaving.RestartClicked();
    // Marking the warnings as shown is what lets the next tap go through.
    leaving.OnClickReplay([](bool, bool) { Systems().WarningSystem().SetWarningsShown(true); });
    EXPECT_TRUE(IsOpen(Views::LifeDeduction)) << "the first tap only shows the warning";
    leaving.OnClickReplay({});
    EXPECT_FALSE(IsOpen(Views::LifeDeduction));
    // One life went on loading the level and one on the restart.
    EXPECT_EQ(Count(), 3);

    Systems().WarningSystem().RemoveWarning(WarningType::Lives);
    // With lives that cost nothing there is nothing to ask, so going home opens no question.
    Lives().ActivateInfiniteLives(Minutes);
    leaving.HomeClicked();
    EXPECT_FALSE(IsOpen(Views::LifeDeduction));
    // Exactly two requests, in this order: the tap that only showed the warning asked for no ad.
    EXPECT_EQ(Ads.Requests, (std::vector{InterstitialPlacement::LevelRestart, InterstitialPlacement::Home}));
}

} // namespace

} // namespace velkit
