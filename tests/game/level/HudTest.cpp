/*
 * Plays levels by touches, fired events and direct calls on the systems, and checks what the HUD
 * shows meanwhile: tutorial hands, booster buttons, coin and star counters, and the clock or move
 * counter of the level's mode. Configuration has to come before Start or StartIn, because those
 * launch the game. Where a part moves, the test waits for its tweens to end before it compares an
 * exact position, alpha or text. The tests of the basic timer, the move limit and the mode without
 * a limit end alike: lose, decline the revive, retry, win with three stars and arrive on level 3.
 */
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Gameplay/GameplayTutorialSystem.h"
#include "Velkit/Gameplay/GameplayView.h"
#include "Velkit/Gameplay/InGamePanelSystem.h"
#include "Velkit/GameplayHud/StarsCurrencyView.h"
#include "Velkit/GameplayHud/Timer/BasicTimerLevelView.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "game/level/LevelScreensTest.h"

namespace velkit {
namespace {

class HudTest : public LevelScreensTest {
protected:
    /// Sets the clock running with that much left.
    void RunClockTo(float secondsLeft) {
        // The level has to be started before its clock is lowered. DecreaseTime takes a
        // difference, not a target: with 75.9 seconds left, a call for 29.9 takes off 46. The two
        // steps then give the HUD frames in which to follow.
        Systems().LevelSystem().StartLevel();
        Clock().DecreaseTime(Clock().Time() - secondsLeft);
        Game.Step(2);
    }

    // The cast is to a reference, so it throws std::bad_cast when the running mode is not a Mode.
    // Clock() therefore works only in a test that was started in one of the timer modes.
    template <class Mode> static Mode& ModeAs() { return dynamic_cast<Mode&>(Systems().LevelSystem().LevelMode()); }
    static TimerLevelCalculationSystem& Clock() { return ModeAs<BaseTimerLevelSystem>().TimerSystem(); }
    static GameplayView& Hud() { return Systems().UISystem().GetView(Views::GameplayView).As<GameplayView>(); }
};

using FirstLevelTest = GameTest;

// Built on GameTest alone, so no level is preset and the game opens as it does for a new player.
// The hand has to show without the separate tutorial view being open.
TEST_F(FirstLevelTest, TheOnlyHandPointsAtAnArrowThatCanLeave) {
    Game.Launch();
    Game.UntilBoardReady();
    EXPECT_FALSE(Game.IsOpen(Views::GameplayTutorialView));
    ASSERT_TRUE(Game.IsShown("TapTutorial"));
    const auto arrows = Game.Arrows().size();
    // The tap lands where the hand's own stage is centred on the screen, not on an arrow picked by
    // the test. An arrow leaving therefore proves that the hand points at one that is free to go.
    Game.TapAt(ui::ScreenCentreOf(dynamic_cast<ui::Node&>(*Node::Root().FindDescendant("TapTutorial")->Find("Stage"))));
    Game.Until([&] { return Game.Arrows().size() < arrows && !Game.IsShown("TapTutorial"); },
               "the arrow to leave and the hand to go");
    // The wait above accepts any smaller number, so this makes sure that the one tap removed
    // exactly one arrow.
    EXPECT_EQ(Game.Arrows().size(), arrows - 1);
    EXPECT_FALSE(Game.IsShown("TapTutorial"));
}

TEST_F(HudTest, AHintWaitsForItsOwnGestureAndIsGivenOnce) {
    // Start opens level 2, so only the zoom entry applies here. The entry for level 3 must not add
    // to the count of tutorials played that is checked at the end.
    Game.Configure("GameplayViewConfigs", R"({"TutorialData": [{"LevelNumber": 2, "TutorialType": "ZoomTutorial"},
                                                                {"LevelNumber": 3, "TutorialType": "TapTutorial"}]})");
    Start();
    Game.MakeMove();
    // A move does not dismiss the zoom hint; only the pinch that follows does.
    EXPECT_TRUE(Game.IsShown("ZoomTutorial"));
    Game.Pinch(1.5f);
    EXPECT_FALSE(Game.IsShown("ZoomTutorial"));

    // The relaunch shows that the hint is remembered beyond the running game: the same move on the
    // same level brings no hand, and the stored count stays at 1.
    Game.Relaunch();
    Game.UntilBoardReady();
    Game.MakeMove();
    EXPECT_FALSE(Game.IsShown("ZoomTutorial"));
    EXPECT_EQ(Game.Get("TutorialsPlayed"), Json(1));
}

TEST_F(HudTest, TheHideAfterAWinSparesTheNextLevel) {
    constexpr float HideDelaySeconds = 6;
    // The doubled braces are fmt's escape for single ones, so the setting reads
    // {"InGamePanelHideDelayOnLevelComplete": 6}. The same constant drives the wait below, which
    // keeps the two in step.
    Game.Configure("ViewConfigs", fmt::format(R"({{"InGamePanelHideDelayOnLevelComplete": {}}})", HideDelaySeconds));
    Start();
    Win(3);
    // If the HUD were already closed here, no hide would be pending and the rest of the test would
    // prove nothing.
    ASSERT_TRUE(Game.IsOpen(Views::GameplayView)) << "the won level's HUD waits to be hidden";
    Game.Tap("Next");
    // Past the moment at which the won level's HUD would have been hidden.
    Game.Wait(HideDelaySeconds);
    EXPECT_TRUE(Game.IsOpen(Views::GameplayView));
}

TEST_F(HudTest, TheTopMakesWayForABoosterButNotAfterAFreeze) {
    Start();
    // The order matters, as each step starts from where the last one left the HUD. The eraser
    // sends the top to 500 and None brings it back to -48; after the freeze the same eraser leaves
    // it at -48.
    const std::pair<BoosterType, float> steps[] = {{BoosterType::Eraser, 500},
                                                   {BoosterType::None, -48},
                                                   {BoosterType::TimeFreeze, -48},
                                                   {BoosterType::Eraser, -48}};
    for (const auto& [booster, y] : steps) {
        EventManager::DoFireActivateBoosterExecutionView(booster);
        Game.Until([] { return IsStill(*Hud().Refs().TopHudView->Refs().TopHud); }, "the top to come to rest");
        EXPECT_EQ(Hud().Refs().TopHudView->Refs().TopHud->AnchoredPosition().y, y) << NameOf(booster);
    }
}

TEST_F(HudTest, TheBottomVeilGivesWayWhileABoosterWaitsForItsTarget) {
    Start();
    // None comes second so that the veil is seen to return to full alpha after the eraser has
    // taken it to 0.
    const std::pair<BoosterType, float> steps[] = {{BoosterType::Eraser, 0}, {BoosterType::None, 1}};
    for (const auto& [booster, alpha] : steps) {
        EventManager::DoFireActivateBoosterExecutionView(booster);
        Game.Until([] { return IsStill(*Hud().Refs().BotHudBG); }, "the veil to come to rest");
        EXPECT_EQ(Hud().Refs().BotHudBG->Group().Alpha(), alpha) << NameOf(booster);
    }
}

TEST_F(HudTest, TheBoosterButtonsTakeTheirBackgroundAndLockColoursFromTheTheme) {
    Game.Configure("ThemeDark", R"({"GameProperties": {"BoosterBGIconImage": "#123456",
                                                       "BoosterLockedIconColor": "#654321"}})");
    Start();
    Systems().ThemeSystem().ApplyTheme(ThemeType::Dark);
    // The theme is applied to a running HUD, and one frame passes before the tints are read.
    Game.Step();
    const std::vector<BoosterType> boosters = Systems().BoostersSystem().Boosters();
    // With no boosters the loop below would pass without checking anything.
    ASSERT_FALSE(boosters.empty());
    for (const BoosterType booster : boosters) {
        SCOPED_TRACE(NameOf(booster));
        const BaseBoosterUseView& button = *Hud().Refs().BoostersView->FindButton(booster);
        EXPECT_EQ(button.Refs().IconBackground->Tint(), Color::Hex(0x123456));
        EXPECT_EQ(button.Refs().LockedIcon->Tint(), Color::Hex(0x654321));
        // The icon's background is the open booster's; a locked one shows its lock on the locked face.
        EXPECT_EQ(button.Refs().IconBackground->IsActive(), button.IsUnlocked());
    }
}

TEST_F(HudTest, FlownCoinsAreGrantedAndTheCounterLeavesAgain) {
    Start();
    const ui::Node& counter = Hud().Refs().CurrencyView->Root();
    // The resting place is remembered rather than written down, so only the 750 that the counter
    // travels is fixed here.
    const float parked = counter.AnchoredPosition().x;
    Hud().PlayCoinAnimation({RewardType::Coin, 7}, {});
    Game.Until([&] { return !tween::IsTweening(counter); }, "the counter to come in");
    EXPECT_EQ(counter.AnchoredPosition().x, parked + 750);
    // The counter also stands still at parked + 750 while the coins fly, so a wait for the tween
    // alone would end at once. It must have left that position and then come to rest.
    Game.Until([&] { return counter.AnchoredPosition().x != parked + 750 && !tween::IsTweening(counter); },
               "the counter to leave once the coins have landed");
    // Start gave the player no coins, so the balance is just the 7 that were flown.
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(counter.AnchoredPosition().x, parked);
}

TEST_F(HudTest, TheClockRaisesItsAlertsInTurnAndRunningOutLosesTheLevel) {
    using enum ClockFlashState;
    StartIn("BasicTimer");
    const auto& view = Find("Clock").Get<BasicTimerLevelView>();
    // The text drops the fraction: 75.9 seconds is 75 whole ones, shown as 01:15. The .9 also
    // leaves room for the time that passes in RunClockTo's two steps before the text would change
    // to the next second. The times must fall from row to row, because the clock is only ever
    // lowered.
    const std::tuple<float, const char*, ClockFlashState> steps[] = {
        {75.9f, "01:15", None}, {29.9f, "00:29", Flash1}, {19.9f, "00:19", Flash2}, {8.9f, "00:08", Continuous}};
    for (const auto& [seconds, text, state] : steps) {
        RunClockTo(seconds);
        EXPECT_TRUE(Game.Shows(text)) << text;
        EXPECT_EQ(view.FlashState(), state) << text;
        EXPECT_EQ(Game.IsOpen(Views::HudWarning), state == Continuous) << text;
    }
    // Pausing has to take the warning off the screen, and resuming has to bring it back with the
    // same flash state, since the clock is still below its last alert.
    Game.Tap("Pause");
    EXPECT_FALSE(Game.IsOpen(Views::HudWarning));
    Game.Tap("Resume");
    Game.Until(Views::HudWarning);
    EXPECT_EQ(view.FlashState(), Continuous);

    // Nothing lowers the clock here; the remaining seconds, fewer than nine, run out by
    // themselves.
    Game.Until(Views::Revive);
    EXPECT_TRUE(Game.Shows("Out of time"));
    Decline();
    Game.Tap("Retry");
    Win(3);
    Game.Tap("Next");
    ExpectPlaying(3);
}

TEST_F(HudTest, TheStarTimerLosesStarsAtItsCheckpointsAndRegainsThemWithTime) {
    StartIn("StarTimer");
    const float allowed = Clock().TimeAllowed();
    // With two fifths of the time left, one of the three stars has gone. Adding the whole
    // allowance below brings the clock above what the level started with, and the star returns.
    RunClockTo(allowed * 0.4f);
    EXPECT_EQ(HudStars(), 2);
    Clock().ApplyFreezeTime(2);
    EXPECT_TRUE(Game.IsShown("Freeze"));
    Clock().AddExtraTime(allowed);
    EXPECT_EQ(HudStars(), 3);

    // This takes three wrong moves, which is enough only because the third star has just been
    // regained.
    RunOutOfStars();
    Decline();
    Game.Tap("Retry");
    Game.UntilBoardReady();
    RunClockTo(allowed * 0.4f);
    // Win(3) makes no wrong move, so the star missing from the result was lost to the clock alone.
    Win(3);
    EXPECT_EQ(dynamic_cast<ui::Text&>(Find("StarsAchieved")).Content(), "2");
}

TEST_F(HudTest, TheMovesCounterRollsToTheNewestCountAndRunningOutLosesTheLevel) {
    StartIn("Moves");
    auto& moves = ModeAs<MovesLevelSystem>().MovesSystem();
    // Reads the number as a player sees it. The parent of "Digit" holds one column per digit, and
    // a column holds several texts, of which only those active and more than half opaque count.
    // Columns showing 1 and 2 give "12". It waits for the roll to end first, because digits are
    // still changing places until then.
    const auto shown = [this] {
        Game.Until([] { return IsStill(*Find("Digit").Parent()); }, "the counter to stop rolling");
        std::string digits;
        for (const Node* column : Find("Digit").Parent()->Children()) {
            for (Node* child : column->Children()) {
                const auto& text = dynamic_cast<ui::Text&>(*child);
                digits += text.IsActiveInHierarchy() && text.Alpha() > 0.5f ? text.Content() : "";
            }
        }
        return digits;
    };
    EXPECT_EQ(shown(), std::to_string(moves.GetMoves()));
    // No frame is stepped between these moves, so the counter has to go to the latest value
    // instead of rolling through each one.
    while (moves.GetMoves() > 1) {
        moves.MoveDetected(false);
    }
    EXPECT_EQ(shown(), "1");
    moves.MoveDetected(true);
    moves.MoveCompleted();
    Game.Until(Views::Revive);
    EXPECT_TRUE(Game.Shows("Out of moves"));
    Decline();
    Game.Tap("Retry");
    Win(3);
    Game.Tap("Next");
    ExpectPlaying(3);
}

TEST_F(HudTest, TheModeWithoutALimitIsLostOnlyByWrongMoves) {
    StartIn("NoTimer");
    RunOutOfStars();
    Decline();
    Game.Tap("Retry");
    Win(3);
    Game.Tap("Next");
    ExpectPlaying(3);
}

TEST_F(HudTest, TheStarCounterFollowsTheTotalOnlyWhileShown) {
    Start();
    StarLevelSystem& mode = Systems().LevelSystem().StarMode();
    // Emptying the total first makes the texts below exact: 12 is all that was added while the
    // counter was shown.
    mode.DeductAllStars();
    StarsCurrencyView& counter = widgets::StarsCounter(Hud().GetNode());
    const AdaptiveText& text = *counter.Root().Value;
    counter.Initialize();
    counter.Show();
    mode.AddStars(12);
    counter.Hide();
    // The total is now 13, but the hidden counter keeps the 12 it last showed.
    mode.AddStars(1);
    EXPECT_EQ(text.Content(), "12");

    counter.Show(12);
    counter.PlayAnimation();
    Game.Until([&] { return !tween::IsTweening(counter); }, "the count to end");
    EXPECT_EQ(text.Content(), "0");
}

// Only a win records the level's stars; a HUD shown again in play shows what is left and records nothing.
TEST_F(HudTest, TheStarsShownAreReadWithoutRecordingAResult) {
    Start();
    Game.Blunder();
    Systems().InGamePanelSystem().HideInGameView();
    Systems().InGamePanelSystem().ShowInGameView();
    // One wrong move has left two of three stars, and they must survive the HUD being hidden and
    // shown again.
    EXPECT_EQ(HudStars(), 2);
    EXPECT_EQ(Systems().LevelSystem().StarMode().LastLevelStars(), 0) << "the level has not been won yet";
}

using HandTutorialTest = GameTest;

TEST_F(HandTutorialTest, ItLetsTapsThroughAndEndsAfterTwoSteps) {
    // Two arrows that do not block each other, one for each step. The board replaces level 1 and
    // has to be in place before the launch.
    puzzle::QuivarnLevelData level = LevelBuilder(4, 3).Arrow({{1, 0}, {0, 0}}).Arrow({{1, 2}, {0, 2}});
    level.IsFtueLevel = true;
    UseBoard(1, level);
    Game.Launch();
    Game.UntilBoardReady();
    Game.MakeMove();
    Game.Until([&] { return Game.Arrows().size() == 1; }, "the tapped arrow to leave");
    // The arrow has gone, yet the first hand stays: the step ends only when OnStepCompleted is
    // called, which the test does itself below.
    EXPECT_TRUE(Game.IsShown("UpHand"));

    Systems().GameplayTutorialSystem().OnStepCompleted();
    Game.Until([&] { return Game.IsShown("DownHand"); }, "the second step's hand");
    EXPECT_FALSE(Game.IsShown("UpHand"));
    Systems().GameplayTutorialSystem().OnStepCompleted();
    Game.UntilClosed(Views::GameplayTutorialView);
}

} // namespace
} // namespace velkit
