/*
 * Runs an elimination race through a whole game: join, win levels while the field shrinks, then
 * share a prize or lose and wait out a cool-down. The fixture's helpers join the race, leave its
 * screens, win it without them or reload the systems in place, and the tests combine these with
 * relaunches and clock jumps. Progress, end time and an unclaimed prize live in saved state, which
 * is why so many checks are repeated after the game comes back. Helpers that launch the game must
 * follow the presets and settings they depend on.
 */
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyMatchMakingView.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/tween/Tween.h"
#include "game/liveops/LiveEventTest.h"
#include "support/HeldHomeQueue.h"

namespace velkit {

namespace {

class PoolPartyTest : public LiveEventTest {
protected:
    // The race is two wins long: the first leaves 10 to 20 players, the second exactly 3. The
    // prize of 1000 is then split three ways, which gives the 333 the tests expect.
    PoolPartyTest() {
        Game.Configure("PoolParty", R"({"UnlockingLevel": 6, "RewardAmount": 1000, "PoolPartyLevels": [
            {"MinPlayersCount": 10, "MaxPlayersCount": 20}, {"MinPlayersCount": 3, "MaxPlayersCount": 3}]})");
    }

    // Launches the game itself, so presets must be made before the call. With the walkthrough it
    // returns on the race screen with the first words showing; without it, that screen is closed
    // again.
    void LaunchAndJoin(bool withWalkthrough = false) {
        Preset("PoolPartyFtuePending", withWalkthrough);
        Game.Launch();
        Game.Tap("PoolPartyJoinView/Join");
        Game.Until(Views::PoolPartyMatchMakingView);
        // Stops 0.3 seconds short of the end of the count, when Continue must not answer yet. The
        // tap that follows goes through once the count is over.
        Game.Wait(PoolPartyMatchMakingView::CountDelaySeconds + PoolPartyMatchMakingView::CountSeconds - 0.3f);
        EXPECT_FALSE(Game.CanTap("Continue")) << "the players are still being counted";
        Game.Tap("PoolPartyMatchMakingView/Continue");
        if (!withWalkthrough) {
            Game.Tap("PoolPartyView/Close");
        }
    }

    // The way out is offered after the racers have moved, so this waits for the button before
    // tapping it.
    void LeaveTheRaceScreen() {
        Game.Until([this] { return Game.CanTap("PoolPartyView/Continue"); }, "the end of the step");
        Game.Tap("PoolPartyView/Continue");
    }

    // Two progress calls match the two configured rounds, so the race is won without playing a
    // level or opening the race's screen.
    void WinTheRaceUnseen() {
        Race().UpdateEventProgress();
        Race().UpdateEventProgress();
        Game.Step();
    }

    // Restarts the systems inside the running game, unlike a relaunch. Subscribers are told to
    // uninitialize first, while the systems they belong to have not yet been reloaded.
    void Reload() {
        Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
        Systems().Reload();
    }

    void UntilTheLossShows() {
        Game.Until([this] { return Game.Shows("out of this race"); }, "the race's loss");
    }

    static PoolPartySystem& Race() { return Systems().LiveOpsSystem().Get<PoolPartySystem>(); }
};

TEST_F(PoolPartyTest, AWonRacePaysItsShareOnceAndRestsUntilTheNextNoon) {
    LaunchAndJoin();
    EXPECT_EQ(Race().ParticipantsCount(), 20);
    WinAndGoHome();
    LeaveTheRaceScreen();
    // The number left is drawn from a range, so the check is on its bounds; fewer than 20 means
    // that at least one racer is out.
    EXPECT_THAT(Race().ParticipantsCount(), testing::AllOf(testing::Ge(10), testing::Lt(20)));
    WinAndGoHome();
    Game.Until(Views::PoolPartyClaimRewardsView);
    EXPECT_FALSE(Game.CanTap("Claim"));

    EXPECT_EQ(Systems().LiveOpsSystem().GetLiveOpsRewards(LoadHomeContextType::LevelComplete).at(0).Amount, 333);
    // The share is reported when home is loaded from a completed level, but not when the player
    // merely navigates there.
    EXPECT_TRUE(Systems().LiveOpsSystem().GetLiveOpsRewards(LoadHomeContextType::NavHomeClicked).empty());

    // Killed before the claim, the prize waits.
    const int before = Coins();
    Game.Relaunch();
    Game.Until([this] { return Game.CanTap("Claim"); });
    EXPECT_TRUE(Game.Shows("prize: 2"));
    Game.Tap("Claim");
    EXPECT_EQ(Coins(), before + 333);

    Game.Relaunch();
    UntilHomeAnswers();
    EXPECT_EQ(Coins(), before + 333);
    EXPECT_FALSE(Game.CanTap("PoolParty"));
    // The race was won after 13:00 on the 10th, so the next noon falls on the 11th, and the button
    // must come back without a relaunch.
    Game.SetClock(DateTime(2026, 7, 11, 12));
    Game.Until([this] { return Game.CanTap("PoolParty"); }, "the next cycle");
    EXPECT_TRUE(Race().IsAvailable());
}

// After a won level the counters stamp in the new step and count the racers left, after the screen's own entrance;
// the screen says it is coming in until they have.
TEST_F(PoolPartyTest, TheRaceIsComingInUntilItsCountersHaveStampedInTheStepAndTheWayOutIsOffered) {
    LaunchAndJoin();
    WinAndGoHome();
    Game.Until(Views::PoolPartyView);
    Game.UntilEntered();
    const PoolPartyViewRefs& race = Systems().UISystem().GetView(Views::PoolPartyView).As<PoolPartyView>().Refs();
    // Comparing the text with the system's own number shows that the count has run to its end, not
    // just that the label is visible.
    EXPECT_EQ(race.Participants->PlainText(), std::to_string(Race().ParticipantsCount()));
    EXPECT_FALSE(tween::IsTweening(*race.Participants));
    EXPECT_FALSE(tween::IsTweening(*race.Streak));
    // The racers move on along the course before the way out is offered, which comes in last of all.
    for (const Ref<ui::Button>& button : {race.TapToContBtn, race.CloseButton, race.InfoButton}) {
        EXPECT_TRUE(button->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
        EXPECT_FALSE(tween::IsTweening(*button));
    }
}

TEST_F(PoolPartyTest, QuittingALevelLosesTheRaceAndTheCoolDownOutlastsARelaunch) {
    LaunchAndJoin();
    WinAndGoHome();
    LeaveTheRaceScreen();
    Game.ReachBoard();
    Game.MakeMove();
    Game.Tap("Pause");
    Game.Tap("GamePause/Home");
    Game.Until(
        [this] {
            // Quit is tapped whenever it is offered while waiting, so the loop gets through
            // however many confirmations stand between the pause menu and the loss.
            if (Game.CanTap("Quit")) {
                Game.Tap("Quit");
            }
            return Game.IsOpen(Views::PoolPartyView);
        },
        "the loss");
    LeaveTheRaceScreen();
    EXPECT_EQ(Race().Streak(), 0);

    const DateTime end = Race().GetEndTime();
    Game.AdvanceClock(600);
    Game.Relaunch();
    EXPECT_TRUE(Race().IsInCoolDownState());
    // Ten minutes pass between the two readings. A cool-down started afresh by the relaunch would
    // end about 600 seconds later, far outside the one second allowed.
    EXPECT_NEAR(Race().GetEndTime().SecondsSince(end), 0, 1);
    // The button still opens the invitation during the cool-down, but joining from it must not
    // start the search for players.
    Game.Tap("PoolParty");
    Game.Tap("PoolPartyJoinView/Join");
    EXPECT_FALSE(Game.IsOpen(Views::PoolPartyMatchMakingView));

    // The race opens again the same day, but does not ask twice.
    Game.SetClock(end);
    Game.Relaunch();
    UntilHomeAnswers();
    EXPECT_TRUE(Race().IsAvailable());
    EXPECT_FALSE(Game.IsOpen(Views::PoolPartyJoinView));
}

TEST_F(PoolPartyTest, ARestartShowsTheLossOverTheHudAndThenTheLevelGoesOn) {
    LaunchAndJoin();
    Game.ReachBoard();
    Game.Tap("Pause");
    Game.Tap("Replay");
    Game.Tap("Restart");
    // The first tap only brings up the warning.
    Game.Until([this] { return Game.IsShown("Warning/Entries"); }, "the warning");
    Game.Tap("Restart");
    Game.Until(Views::PoolPartyView);
    UntilTheLossShows();
    // The loss lies over the level's HUD, so Pause must not answer through it. Once the screen is
    // left, the restarted board becomes playable.
    EXPECT_FALSE(Game.CanTap("Pause"));
    LeaveTheRaceScreen();
    Game.UntilBoardReady();
    EXPECT_TRUE(Race().IsInCoolDownState());
}

TEST_F(PoolPartyTest, OpenedFromItsButtonTheRaceLeavesHomesQueueToWhatIsOut) {
    LaunchAndJoin();
    UntilHomeAnswers();
    // Made after home has settled and before the race is opened, so the held turn is the one that
    // closing the race's screen could wrongly use up.
    const HeldHomeQueue held;

    Game.Tap("PoolParty");
    Game.Until(Views::PoolPartyView);
    Game.Tap("PoolPartyView/Close");
    Game.UntilClosed(Views::PoolPartyView);
    held.ExpectItKeepsItsTurn();
    UntilHomeAnswers();
}

TEST_F(PoolPartyTest, OpenedFromItsButtonThePrizeLeavesHomesQueueToWhatIsOut) {
    LaunchAndJoin();
    UntilHomeAnswers();
    WinTheRaceUnseen();
    const HeldHomeQueue held;

    Game.Tap("PoolParty");
    Game.Until([this] { return Game.CanTap("Claim"); }, "the prize");
    Game.Tap("Claim");
    Game.UntilClosed(Views::PoolPartyClaimRewardsView);
    held.ExpectItKeepsItsTurn();
    UntilHomeAnswers();
}

TEST_F(PoolPartyTest, TheWalkthroughTakesThreeTapsAndRunsOnce) {
    // Returns with the race screen still open, as the walkthrough's words are the first thing to
    // check.
    LaunchAndJoin(true);
    for (const char* words : {"start the race", "one hop further", "shared equally"}) {
        EXPECT_TRUE(Game.Shows(words)) << words;
        Game.Tap("Walkthrough/Next");
    }
    Game.Tap("PoolPartyView/Close");
    Game.Tap("PoolParty");
    // The first tap opens the bubble with the number of players and the second closes it. That
    // Players answers at all here shows that the walkthrough does not run again.
    Game.Tap("Players");
    EXPECT_TRUE(Game.Shows("20 players are in the race"));
    Game.Tap("Players");
    EXPECT_FALSE(Game.IsShown("Bubble"));
}

TEST_F(PoolPartyTest, ARaceLostBeforeItsScreenWasSeenShowsTheLossAloneAndKeepsTheWalkthrough) {
    Preset("PoolPartyFtuePending", true);
    Game.Launch();
    Game.Tap("PoolPartyJoinView/Join");
    Game.Until(Views::PoolPartyMatchMakingView);
    // Relaunching during the search leaves the player in a race whose own screen has not been
    // opened, so the walkthrough is still pending when the race is lost.
    Game.Relaunch();
    UntilHomeAnswers();
    ASSERT_TRUE(Race().IsInProgress());

    Game.ReachBoard();
    Game.MakeMove();
    Game.Tap("Pause");
    Game.Tap("GamePause/Home");
    Game.Until(
        [this] {
            if (Game.CanTap("Quit")) {
                Game.Tap("Quit");
            }
            return Game.IsOpen(Views::PoolPartyView);
        },
        "the loss");
    UntilTheLossShows();
    EXPECT_FALSE(Game.IsShown("Walkthrough"));
    EXPECT_FALSE(Game.Shows("start the race"));
    LeaveTheRaceScreen();
    EXPECT_EQ(Game.Get("PoolPartyFtuePending"), Json(1)) << "kept for a race the player takes part in";
}

TEST_F(PoolPartyTest, ACycleThatEndsExactlyNowOpensTheNext) {
    Game.Launch();
    // Lands exactly on the boundary, noon on the 11th. The tick must count that instant as over
    // and move the end on to noon on the 12th.
    Game.SetClock(Race().GetEndTime());
    Race().Tick();
    EXPECT_EQ(Race().GetEndTime(), DateTime(2026, 7, 12, 12));
}

TEST_F(PoolPartyTest, ARaceThatRanOutWhileTheGameWasClosedLeavesNoWarning) {
    LaunchAndJoin();
    // A warning is possible while a joined race is running. Two days later the race has run out,
    // and leaving a level must not warn about it any more.
    EXPECT_TRUE(Systems().WarningSystem().CanShowWarnings());
    Game.Kill();
    Game.AdvanceClock(2 * 86400);
    Game.Launch();
    EXPECT_TRUE(Race().IsAvailable());
    EXPECT_FALSE(Systems().WarningSystem().CanShowWarnings());
    Game.Until(Views::PoolPartyJoinView);
}

TEST_F(PoolPartyTest, ALateClaimBringsTheButtonBackAtOnce) {
    LaunchAndJoin();
    WinTheRaceUnseen();
    // Three days on, several noons have passed since the win, so nothing is left to wait for after
    // the claim and the button returns straight away.
    Game.AdvanceClock(3 * 86400);
    Game.Relaunch();
    Game.Tap("Claim");
    Game.Until([this] { return Game.CanTap("PoolParty"); }, "the button");
}

TEST_F(PoolPartyTest, AReloadKeepsTheRaceAndAnUnclaimedPrize) {
    LaunchAndJoin();
    Reload();
    UntilHomeAnswers();
    EXPECT_TRUE(Systems().WarningSystem().CanShowWarnings());
    Game.Tap("PoolParty");
    Game.Tap("PoolPartyView/Close");

    WinTheRaceUnseen();
    const int before = Coins();
    Reload();
    Game.Until(Views::PoolPartyClaimRewardsView);
    // The second reload comes with the prize already on screen; it must be offered again, and the
    // balance must still grow by a single share.
    Reload();
    Game.Tap("Claim");
    EXPECT_EQ(Coins(), before + 333);
    UntilHomeAnswers();
}

TEST_F(PoolPartyTest, TwoEventsCoinsAreSummedAfreshEachTime) {
    LaunchAndJoin();
    WinTheRaceUnseen();
    LiveOpsSystem::Events twins;
    // Both instances pick up the same won race, so they owe 333 each and the registry merges them
    // into one coin reward of 666. Asking twice catches a total carried over between calls, which
    // would give 1332 the second time.
    for (int count = 0; count < 2; ++count) {
        twins.push_back(std::make_unique<PoolPartySystem>());
        twins.back()->Initialize();
    }
    LiveOpsSystem registry;
    registry.SetLiveOpsSystems(std::move(twins));
    for (int asking = 0; asking < 2; ++asking) {
        EXPECT_THAT(registry.GetLiveOpsRewards(LoadHomeContextType::LevelComplete),
                    testing::ElementsAre(testing::Field(&GameReward::Amount, 666)));
    }
}

TEST_F(PoolPartyTest, SurvivesAStateItDoesNotHaveAndAStreakPastItsTable) {
    // A full bank is a state other events use but a race does not, and it must load as a race open
    // to join.
    Preset("PoolPartyState", static_cast<int>(LiveOpsStates::Full));
    Game.Launch();
    ASSERT_TRUE(Race().IsAvailable());
    Race().EventJoined();
    // The table has two rows, so 40 lies far beyond it. The next win must end the race and bring
    // the streak back to 2 instead of reading past the table.
    Game.Set("PoolPartyStreak", 40);
    Race().UpdateEventProgress();
    EXPECT_TRUE(Race().IsInRewardState());
    EXPECT_EQ(Race().Streak(), 2);
}

TEST_F(PoolPartyTest, StaysUnlockedWhenItsLevelIsRaised) {
    Game.Launch();
    Game.Remote("PoolParty_System", R"({"UnlockingLevel": 50})");
    // Waits for the remote value to arrive first; otherwise the unlock check could pass on the old
    // level of 6.
    Game.Until([] { return Race().UnlockingLevel() == 50; });
    EXPECT_TRUE(Race().IsUnlocked());
}

TEST_F(PoolPartyTest, EachEventsDefaultsBeginWithTheFieldsOfEveryRemoteRecord) {
    Game.Launch();
    const auto& defaults = Systems().RemoteConfigSystem().DefaultValues();
    for (const char* topic : {"PoolParty_System", "BattlePass_System", "PiggyBank_System"}) {
        const std::string* text = defaults.Find(std::string(topic));
        ASSERT_NE(text, nullptr) << topic;
        const Json record = Json::Parse(*text);
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.AsObject()) {
            keys.push_back(key);
        }
        // Cutting to three compares just the leading fields and their order. A record with fewer
        // would be padded with empty keys and fail the comparison.
        keys.resize(3);
        EXPECT_THAT(keys, testing::ElementsAre("UserTag", "ExperimentName", "UnlockingLevel")) << topic;
    }
}

} // namespace

} // namespace velkit
