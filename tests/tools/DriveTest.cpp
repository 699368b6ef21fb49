#include "Velkit/Configurations/Systems.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuView.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/Revive/ReviveView.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "app/ProbeReport.h"
#include "app/Tappable.h"
#include "drive/Commands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/play/BoosterCallToAction.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

#include <regex>
#include <thread>

namespace drive {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class DriveTest : public GameTest {
protected:
    /// Waits until the arrow has left the board and the board takes taps again, nothing on it moving.
    void UntilGone(int id) {
        Game.Until(
            [this, id] {
                const puzzle::ArrowsController* board = app::FindReadyBoard();
                return board && !board->IsAnyArrowMoving() &&
                       std::ranges::none_of(Game.Arrows(), [id](const auto& arrow) { return arrow.Id == id; });
            },
            fmt::format("arrow {} to leave", id));
    }
};

TEST_F(DriveTest, AScriptPlaysFromAFreshInstallPastTheFirstGateAndKeepsItsProgress) {
    for (const char* line : {"# a comment", "play 12", "wait 1", "kill", "clock +3600", "relaunch"}) {
        RunCommand(Game, line);
    }
    EXPECT_EQ(RunCommand(Game, "get CurrentLevel"), "12\n");
    EXPECT_THAT(RunCommand(Game, "views"), HasSubstr("GameMenu"));
}

TEST_F(DriveTest, ACommandFailsOnACoveredButtonABadArgumentOrAnExceptionInTheGame) {
    RunCommand(Game, "board");
    RunCommand(Game, "tap Pause");
    const auto run = [this](const char* line) { return [this, line] { RunCommand(Game, line); }; };
    EXPECT_THAT(run("tap Pause"), ThrowsMessage<DriveError>(HasSubstr("a touch there lands on")));
    EXPECT_THAT(run("wait soon"), ThrowsMessage<DriveError>(HasSubstr("soon is not a number")));
    Engine::Current().Post([] { throw ArgumentError("boom"); });
    EXPECT_THAT(run("wait 1"), ThrowsMessage<DriveError>(HasSubstr("boom")));
}

TEST_F(DriveTest, ARemotePayloadIsTakenBeforeTheCallReturnsHoweverTheServiceAnswers) {
    Game.Launch();
    const struct {
        const char* State;
        bool IsTaken;
    } cases[] = {{"online", true}, {"slow", true}, {"offline", false}};
    for (const auto& [state, isTaken] : cases) {
        Game.Service("remote-config", state);
        const std::string topic = fmt::format("Probe_{}", state);
        const double before = Time::UnscaledNow();
        Game.Remote(topic, R"({"Value": 7})");
        EXPECT_EQ(Game.Get("RemoteConfig").AsString().find(topic) != std::string::npos, isTaken) << state;
        EXPECT_LT(Time::UnscaledNow() - before, GameDriver::PatienceSeconds) << state;
    }
}

TEST_F(DriveTest, AnErrorLoggedFailsTheRunUnlessItWasExpected) {
    RunCommand(Game, "wait 1");
    const auto run = [this](const char* line) { return [this, line] { RunCommand(Game, line); }; };
    Log::Error("The saved Coins is unreadable");
    EXPECT_THAT(run("wait 1"),
                ThrowsMessage<GameFault>(HasSubstr("an error was logged: The saved Coins is unreadable")));

    // A warning is no fault; an expected error neither, from any thread; any other still is.
    RunCommand(Game, "expect-error is unreadable");
    Log::Warning("The shop is slow");
    std::thread([] { Log::Error("The saved Stars is unreadable"); }).join();
    RunCommand(Game, "wait 1");
    Log::Error("A level cannot be read");
    EXPECT_THAT(Game.TakeUnexpectedErrors(), testing::ElementsAre("A level cannot be read"));
    RunCommand(Game, "wait 1");
}

// On the first levels no booster is unlocked, so the call to action that comes while the player thinks has none to
// suggest: the game logs so by its rules, and that fails no run.
TEST_F(DriveTest, APlayerWhoThinksAWhileOnTheFirstLevelFailsNoRun) {
    RunCommand(Game, "board");
    Game.TapArrow(Game.Arrows().front().Id);
    const int before = Logged.Count(puzzle::BoosterCallToAction::NoBoosterToSuggest);
    EXPECT_NO_THROW(RunCommand(Game, "wait 60"));
    EXPECT_GT(Logged.Count(puzzle::BoosterCallToAction::NoBoosterToSuggest), before);
}

// Slowed threefold, a popup's card turns at the top of its overshoot and holds still there for some frames: the
// driver waits for the popup to say that it has come in, and measures and taps it whole.
TEST_F(DriveTest, TheDriverWaitsForAViewToComeInWholeHoweverSlowItsEntrance) {
    Game.Configure("ViewConfigs",
                   R"({"PopUpViewConfigs": {"BasePopupAnimationDuration": 1.2, "BasePopupOverlayFadeDuration": 0.9}})");
    Preset("CurrentLevel", 5);
    Preset("PreDefinedLevel", 5);
    Game.Launch();
    Game.Tap("Settings");
    Game.SteadyPointOf("GameSettings/Close");
    const Node* card = Node::Root().FindDescendant("GameSettings")->FindDescendant("Popup");
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    EXPECT_FALSE(Game.IsEntering());

    Game.Tap("GameSettings/Close");
    Game.UntilClosed(Views::GameSettings);
    Game.Tap("Settings");
    EXPECT_TRUE(Game.IsEntering());
    RunCommand(Game, "cut-texts");
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
}

// Home settles once it is shown: its header and play button slide in after its own entrance.
TEST_F(DriveTest, TheDriverWaitsForHomesHeaderAndPlayButtonToSlideIn) {
    Preset("CurrentLevel", 5);
    Preset("PreDefinedLevel", 5);
    Game.Launch();
    Game.Until(Views::SagaMainMenu);
    Game.UntilEntered();
    const auto& home = velkit::Systems().UISystem().GetView(Views::SagaMainMenu).As<velkit::SagaMainMenuView>().Refs();
    EXPECT_FALSE(tween::IsTweening(*home.Header));
    EXPECT_FALSE(tween::IsTweening(*home.StartButton));
}

// Back from a level, home's play button slides in as a step of its queue, after home's own entrance.
TEST_F(DriveTest, TheDriverWaitsForHomesPlayButtonToSlideInAfterALevelsEnd) {
    Preset("CurrentLevel", 5);
    Preset("PreDefinedLevel", 5);
    Game.Launch();
    Game.Play(1);
    Game.Tap("LevelComplete/Home");
    Game.Until(Views::SagaMainMenu);
    Game.UntilEntered();
    const auto& home = velkit::Systems().UISystem().GetView(Views::SagaMainMenu).As<velkit::SagaMainMenuView>().Refs();
    EXPECT_FALSE(tween::IsTweening(*home.StartButton));
}

TEST_F(DriveTest, TheDriverWaitsForTheLevelsEndToBringInItsBarToTheNextFeatureLastOfAll) {
    Game.Configure("MechanicUnlockProgressViewConfig",
                   R"({"fillBarDuration": 3.0, "beatScale": 1.25, "initialScale": [0.9, 0.9, 0.9],
                       "scaleUpDuration": 0.75, "defaultMechanicImageX": 379, "targetMechanicImageX": -300})");
    Game.Launch();
    Game.Play(40);
    Game.Until(Views::LevelComplete);
    Game.SteadyPointOf("LevelComplete/Home");

    const auto bars = Node::Root().FindAllInChildren<velkit::MechanicUnlockProgressView>();
    const auto shown = std::ranges::find_if(bars, [](const auto* bar) { return bar->GetNode().IsActiveInHierarchy(); });
    ASSERT_NE(shown, bars.end());
    const velkit::MechanicUnlockProgressViewRefs& bar = (*shown)->Refs;
    EXPECT_TRUE(bar.Container->IsActive());
    EXPECT_FLOAT_EQ(bar.Container->LocalScale().x, 1);
    const float fill = bar.FillBar->FillAmount();
    Game.Step(60);
    EXPECT_FLOAT_EQ(bar.FillBar->FillAmount(), fill);
}

TEST_F(DriveTest, TheDriverWaitsForTheWarningThatARevivesCloseBringsToSlideIn) {
    Game.Configure("WarningViewConfigs", R"({"MoveDelta": 1800, "ContainerMoveOutDuration": 0.9,
                                             "ContainerMoveInDuration": 1.05, "SpacingWith2Warning": 96,
                                             "Spacing": 48})");
    Game.Launch();
    Game.Play(40);
    Game.Until(Views::LevelComplete);
    Game.Tap("LevelComplete/Next");
    Game.ReachBoard();
    for (int blunder = 0; blunder < 3; ++blunder) {
        Game.Blunder();
    }
    Game.Until(Views::Revive);
    Game.Tap("Revive/Close");
    Game.SteadyPointOf("Revive/Close");
    const velkit::ReviveViewRefs& revive =
        velkit::Systems().UISystem().GetView(Views::Revive).As<velkit::ReviveView>().Refs();
    const Node& warning = *revive.WarningView->GetNode().FindDescendant("Entries")->Parent();
    EXPECT_TRUE(warning.IsActiveInHierarchy());
    EXPECT_FALSE(tween::IsTweening(*revive.ReviveContainer));
    EXPECT_FALSE(tween::IsTweening(warning));
}

TEST_F(DriveTest, AViewThatNothingOpensCanBeShownByName) {
    RunCommand(Game, "open ZapStreakView");
    Game.Until(Views::ZapStreakView);
    EXPECT_THAT([this] { RunCommand(Game, "open Nowhere"); },
                ThrowsMessage<DriveError>(HasSubstr("Nowhere is not a view")));
}

TEST_F(DriveTest, TheChecksFindACutTextASmallButtonAndButtonsThatShareATouch) {
    RunCommand(Game, "board");
    EXPECT_THAT(Game.CutTexts(), testing::IsEmpty());
    EXPECT_THAT(Game.SmallTouchAreas(), testing::IsEmpty());

    engine::Node& hud = velkit::Systems().UISystem().GetView(Views::GameplayView).GetNode();
    ui::AddText(hud, "Unbreakablewordthatneverfits", {.Size = 68}).Named("Cut").Size(200, 60).At(0, 0);
    ui::AddText(hud, "Tiny", {.Size = 20}).Named("Tiny").Size(200, 60).At(0, -200);
    ui::AddButton(hud, "Small").Size(100, 100).At(-400, 400).SetMinTouchSize(100);
    // One that asks for no margin is hidden on purpose, and a finger that misses it may find its neighbour.
    ui::AddButton(hud, "Hidden").Size(100, 40).At(-400, 200).SetMinTouchSize(0);
    ui::AddButton(hud, "Beside").Size(200, 200).At(-400, 80);
    // Each takes a fingertip, but a finger at the edge of one lands on the other.
    ui::AddButton(hud, "Left").Size(120, 120).At(-60, 400);
    ui::AddButton(hud, "Right").Size(120, 120).At(60, 400);
    Game.Step(2);

    EXPECT_THAT(Game.CutTexts(),
                UnorderedElementsAre("GameplayView/GameplayView/Cut: \"Unbreakablewordthatneverfits\" does not fit",
                                     "GameplayView/GameplayView/Tiny: \"Tiny\" is set at 20"));
    EXPECT_THAT(Game.SmallTouchAreas(),
                UnorderedElementsAre("GameplayView/Small: 100x100",
                                     "GameplayView/Left: shares its touch area with GameplayView/Right",
                                     "GameplayView/Right: shares its touch area with GameplayView/Left"));
}

TEST_F(DriveTest, ATapIsNamedByWhatItLandsOnAsTheProbeNamesIt) {
    RunCommand(Game, "board");
    EXPECT_EQ(Game.TargetAt(Game.SteadyPointOf("Pause")), "button:Top/Pause");
    std::optional<std::pair<int, Vec2>> free;
    for (const auto& [id, arrow] : app::StandingArrows(*app::FindReadyBoard())) {
        if (arrow->CanExit()) {
            free.emplace(id, app::ScreenPointOf(arrow->GetHeadPosition(id)));
        }
    }
    ASSERT_TRUE(free);
    EXPECT_EQ(Game.TargetAt(free->second), fmt::format("arrow:{}", free->first));
    // A pixel beside the head is not the arrow's, and the corner of the screen is nothing's.
    EXPECT_EQ(Game.TargetAt(free->second + Vec2(3, 0)), "");
    EXPECT_EQ(Game.TargetAt(Vec2(1, 1)), "");
}

TEST_F(DriveTest, TheProbeNamesAFreeBombWithItsMovesLeftAndAFreeArrowPastTheWindowsEdge) {
    // A board too wide to play on whole: the camera zooms in on its middle, and the arrows at its right end lie past
    // the window's edge. The bomb, 0, and arrows 1 to 8 point right, free; arrow 9 is blocked by 8.
    constexpr int Columns = 40;
    LevelBuilder level(Columns, 9);
    level.Bomb({{Columns - 1, 0}, {Columns - 2, 0}, {Columns - 3, 0}}, 3);
    for (int row = 1; row <= 8; ++row) {
        level.Arrow({{Columns - 1, row}, {Columns - 2, row}, {Columns - 3, row}});
    }
    // The first level is not panned: it teaches tapping alone.
    UseBoard(1, LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}));
    UseBoard(2, level.Arrow({{1, 8}, {0, 8}}));
    Game.Launch();
    RunCommand(Game, "board");
    RunCommand(Game, "solve");
    RunCommand(Game, "board");
    const std::string zoomedIn = app::DescribeTaps();
    EXPECT_THAT(zoomedIn, ContainsRegex("board:ready.* far:0@[0-9]+,[0-9]+ "));
    EXPECT_THAT(zoomedIn, ContainsRegex(" far:1@[0-9]+,[0-9]+ "));
    EXPECT_THAT(zoomedIn, Not(ContainsRegex("(arrow|bomb):")));
    EXPECT_THAT(zoomedIn, Not(HasSubstr(":9@")));

    // The driver pulls the board to bring arrow 1 into reach, which brings the bomb too.
    Game.TapArrow(1);
    UntilGone(1);
    const std::string pulled = app::DescribeTaps();
    EXPECT_THAT(pulled, ContainsRegex("board:ready.* bomb:0@[0-9]+,[0-9]+,2 "));
    EXPECT_THAT(pulled, ContainsRegex(" arrow:2@[0-9]+,[0-9]+ "));
    EXPECT_THAT(pulled, Not(HasSubstr(":9@")));
}

TEST_F(DriveTest, TheProbeNamesABombThatIsNotFreeWithTheArrowThatOpensItsWayAndThatWayDefusesIt) {
    // Arrows 0 and 1 are free and lead nowhere. The bomb, 2, points right into arrow 3, which points up into arrow
    // 4, which is free: three moves of the five on its counter lead to it, any other takes one away.
    LevelBuilder level(8, 6);
    level.Arrow({{7, 4}, {6, 4}}).Arrow({{7, 5}, {6, 5}});
    level.Bomb({{2, 0}, {1, 0}, {0, 0}}, 5).Arrow({{3, 1}, {3, 0}}).Arrow({{4, 2}, {3, 2}});
    UseBoard(1, LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}));
    UseBoard(2, level);
    Game.Launch();
    RunCommand(Game, "board");
    RunCommand(Game, "solve");
    RunCommand(Game, "board");
    EXPECT_THAT(app::DescribeTaps(), ContainsRegex(" fuse:2@[0-9]+,[0-9]+,5,4( |$)"));
    EXPECT_EQ(app::FindMoveTowardsBomb(*app::FindReadyBoard()), 4);

    // Tapped as the probe names them, the keys free the bomb with three moves to spare.
    const std::regex key(" fuse:2@[0-9]+,[0-9]+,([0-9]+),([0-9]+)");
    std::vector<std::string> seen;
    for (std::smatch found; seen.size() < 5 && std::regex_search(seen.emplace_back(app::DescribeTaps()), found, key);) {
        Game.TapArrow(std::stoi(found[2]));
        UntilGone(std::stoi(found[2]));
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen[1], ContainsRegex(" fuse:2@[0-9]+,[0-9]+,4,3( |$)"));
    EXPECT_THAT(seen[2], ContainsRegex(" bomb:2@[0-9]+,[0-9]+,3( |$)"));
    EXPECT_THAT(seen[2], Not(HasSubstr("fuse:")));
    Game.TapArrow(2);
    UntilGone(2);
    EXPECT_FALSE(puzzle::FindQuivarnController()->IsLevelFailed());
    EXPECT_THAT(app::DescribeTaps(), ContainsRegex(" arrow:0@.* arrow:1@"));
}

} // namespace
} // namespace drive
