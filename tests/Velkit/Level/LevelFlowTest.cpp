/*
 * Checks what follows a win: the celebration, ads, the level-complete screen, and the move on to
 * the next level, a replay or home, as well as the queue and the introductions at a level's start.
 * The tests act through the session and the flow, and advance the game by steps or waits. They
 * judge the outcome by lives, streak, level info, open views and recorded ad requests, which carry
 * over from one win to the next within a test.
 */
#include "Velkit/Ads/AdData.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Level/Difficulty/LevelDifficultyIndicationSystem.h"
#include "Velkit/Level/Flow/LevelCompleteCelebrationViewData.h"
#include "Velkit/Level/Flow/LevelCompleteStarFlowSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/tween/Tween.h"
#include "support/LevelLoopTest.h"

#include <utility>
#include <vector>

namespace velkit {

namespace {

using Placements = std::vector<InterstitialPlacement>;
constexpr const char* AdBeforeScreen = R"({"NonPayersAdConfigs": {"CanShowInterBeforeLevelCompleteView": true}})";

/// The banner is the last step of the start queue, so this counts the queue's runs.
struct BannerCounter : RefusingAds {
    int Shown = 0;

    bool ShowBannerAd(const AdData&) override {
        ++Shown;
        return false;
    }
};

class LevelFlowTest : public LevelLoopTest {
protected:
    static LevelCompleteStarFlowSystem& Flow() {
        // A cast to a reference throws if another flow is installed, so a test cannot go on with
        // the wrong one.
        return dynamic_cast<LevelCompleteStarFlowSystem&>(Systems().LevelFlowSystem().LevelCompleteFlow());
    }
    static int Streak() { return Systems().StreakSystem().StreakCount(); }
    /// A running level holds a life; home and the screens after a win hold none.
    static bool IsPlaying() { return Lives().LivesCount() == 4; }

    void WinUpToTheScreen(int stars) {
        Win(stars);
        // Hiding is reported by hand, which lets the flow go on without waiting for the
        // celebration to play out.
        ModelOf<LevelCompleteCelebrationViewData>(Views::LevelCompleteCelebrationView).OnHide();
        Game.Until([] { return IsOpen(Views::LevelComplete); });
    }

    BannerCounter Banners;
};

TEST_F(LevelFlowTest, TheFirstWinGoesStraightOnButOnlyOnceEveryModuleHasHeardOfIt) {
    Game.Configure("RemoteAppConfigs", AdBeforeScreen);
    Launch();
    Session().LevelComplete();
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 0);
    // The last level is still 0 directly after the win and moves on during these steps, so that
    // modules called late in the win still see the level that was won.
    Game.Step(2);
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 1);
    EXPECT_FALSE(IsOpen(Views::LevelCompleteCelebrationView) || IsOpen(Views::LevelComplete));

    Session().LevelComplete();
    EXPECT_TRUE(IsOpen(Views::LevelCompleteCelebrationView));
}

TEST_F(LevelFlowTest, TheStartQueueWaitsForARestartsPopupsAndRunsOncePerRestart) {
    Launch();
    // Set after Launch, so that a banner from the launch itself is not counted.
    Systems().Set<IAdSystem>(Banners);
    PopupsQueueSystem& popups = Systems().PopupSystem();

    popups.AddPopups({{[] {}, Views::PoolPartyView}});
    Session().RestartGame();
    // The queued popup holds the start queue back until the popups have been executed. The second
    // restart finds none waiting and runs the queue within the call.
    EXPECT_EQ(Banners.Shown, 0);
    Game.Step();
    popups.ExecutePopupsQueue();
    EXPECT_EQ(Banners.Shown, 1);

    Session().RestartGame();
    EXPECT_EQ(Banners.Shown, 2);
}

TEST_F(LevelFlowTest, NextPlaysOnAfterAnAdOrGoesHomeWhenThatIsDue) {
    LaunchAt(13);
    WinUpToTheScreen(3);
    EXPECT_EQ(Ads.Requests, Placements{});
    Flow().NextClicked();
    EXPECT_TRUE(IsPlaying());
    // Taking the requests out here leaves only the second win's ad for the last check.
    EXPECT_EQ(std::exchange(Ads.Requests, {}), Placements{InterstitialPlacement::LevelStart});

    Lives().AddLives(1);
    WinUpToTheScreen(3);
    Flow().NextClicked();
    EXPECT_FALSE(IsPlaying() || IsOpen(Views::LevelComplete));
    EXPECT_EQ(Ads.Requests, Placements{InterstitialPlacement::LevelComplete});
}

TEST_F(LevelFlowTest, AnAdBeforeTheScreenIsTheOnlyOne) {
    Game.Configure("RemoteAppConfigs", AdBeforeScreen);
    LaunchAt(6);
    WinUpToTheScreen(3);
    Flow().NextClicked();
    EXPECT_TRUE(IsPlaying());
    // The ad came before the screen, so Next adds no LevelStart request.
    EXPECT_EQ(Ads.Requests, Placements{InterstitialPlacement::LevelComplete});
}

TEST_F(LevelFlowTest, WithoutACelebrationTheScreenWaitsAndDoesNotFollowThePlayerHome) {
    Game.Configure("LevelModeData", R"({"CanShowLevelCompleteCelebrationView": false})");
    LaunchAt(6);
    const float delay = Configs::ViewConfigs().LevelCompleteViewDelay;
    Win();
    // Stops 0.1 seconds short of the delay; the next wait ends 0.1 seconds past it.
    Game.Wait(delay - 0.1f);
    EXPECT_FALSE(IsOpen(Views::LevelComplete));
    Game.Wait(0.2f);
    EXPECT_TRUE(IsOpen(Views::LevelComplete));

    Win();
    // Going home within the delay must cancel the screen, and the wait runs past the delay to
    // prove it.
    Session().LoadHomeView(LoadHomeContextType::HomeClicked);
    Game.Wait(delay + 0.5f);
    EXPECT_FALSE(IsOpen(Views::LevelComplete));
}

TEST_F(LevelFlowTest, ALesserWinBreaksTheStreakOnlyWhenThePlayerMovesOn) {
    LaunchAt(15);
    WinUpToTheScreen(3);
    EXPECT_EQ(Streak(), 1);
    EXPECT_FALSE(Flow().CanReplay());

    WinUpToTheScreen(2);
    // A replay keeps the streak at 1 and stays on level 16; it is NextClicked below, after another
    // two-star win, that sets the streak to 0.
    Flow().Replay(LevelReplayType::Coin);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(Levels().ActiveLevelInfo().LevelId, 16);
    EXPECT_FALSE(Levels().CanShowPreLevelBooster());

    WinUpToTheScreen(2);
    Flow().NextClicked();
    EXPECT_EQ(Streak(), 0);
}

TEST_F(LevelFlowTest, APendingWarningHoldsHomeBackOnlyWhileAReplayIsOffered) {
    LaunchAt(6);
    WinUpToTheScreen(2);
    Systems().WarningSystem().AddWarning(WarningType::Lives);
    Flow().HomeClicked();
    EXPECT_TRUE(IsOpen(Views::LevelComplete));

    // With replays switched off, the same click closes the screen.
    Remote("Level_System", R"({"LevelCompleteReplayData": {"CanReplay": false}})");
    Flow().HomeClicked();
    EXPECT_FALSE(IsOpen(Views::LevelComplete));
}

// Skipping the replay slides the choice out and a warning in, and skipping again slides the warning out and the
// rewards in; the screen says it is coming in until each has come to rest.
TEST_F(LevelFlowTest, SkippingTheReplayIsComingInUntilTheWarningAndThenTheRewardsHaveSlidIn) {
    KeepsEndScreens = true;
    LaunchAt(6);
    Win(2);
    Game.Until(Views::LevelComplete);
    Systems().WarningSystem().AddWarning(WarningType::Lives);
    const Node& screen = Systems().UISystem().GetView(Views::LevelComplete).GetNode();
    ASSERT_NE(screen.FindDescendant("Entries"), nullptr) << "the panel with a replay";
    const Node& warning = *screen.FindDescendant("Entries")->Parent();
    Game.Tap("LevelComplete/Continue");
    // Waits for the slide to end; a screen that claimed to have entered too early would still have
    // a tween on the warning.
    Game.UntilEntered();
    EXPECT_TRUE(warning.IsActiveInHierarchy());
    EXPECT_FALSE(tween::IsTweening(warning));

    Game.Tap("LevelComplete/Continue");
    Game.UntilEntered();
    EXPECT_FALSE(tween::IsTweening(*screen.FindDescendant("RewardBlock")));
}

TEST_F(LevelFlowTest, TheDifficultyBadgeComesBeforeTheMechanicWhichIsIntroducedOnce) {
    // Set before LaunchAt, so that level 6 loads with both a badge and a mechanic.
    Lists.PreDefinedLevels[6].Difficulty = LevelDifficultyType::SuperHard;
    Lists.PreDefinedLevels[6].MechanicType = MechanicTypes::Tunnel;
    LaunchAt(6);
    Session().LoadGame();
    Game.Until([&] { return Game.Shows("Super hard level"); }, "the difficulty badge");
    // The capital H sets the plain badge's text apart from "Super hard level".
    EXPECT_FALSE(Game.Shows("Hard level") || IsOpen(Views::MechanicsUnlock));

    Game.Until(Views::MechanicsUnlock);
    EXPECT_FALSE(IsOpen(Views::LevelDifficultyView)) << "the introduction waits for the badge to go";
    EXPECT_TRUE(Game.Shows("Tunnel"));
    Game.Tap("MechanicsUnlock/Claim");
    EXPECT_FALSE(IsOpen(Views::MechanicsUnlock));

    Launch();
    Session().LoadGame();
    // Long enough for the badge to have come and gone, and for an introduction after it to have opened.
    const auto& badge = Systems().LevelDifficultyIndicationSystem().LevelDifficultyViewConfigs();
    Game.Wait(badge.LevelDifficultyScreenDelay + badge.LevelDifficultyScreenDuration + 1);
    EXPECT_FALSE(IsOpen(Views::LevelDifficultyView) || IsOpen(Views::MechanicsUnlock));
}

} // namespace

} // namespace velkit
