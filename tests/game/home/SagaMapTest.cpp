#include "support/HomeTest.h"

namespace velkit {
namespace {

class SagaMapTest : public HomeTest {
protected:
    /// Drags the map by about that many cells; a positive number goes towards later levels.
    void Scroll(float cells) {
        Game.Drag(Point(0.3f, 0.5f + cells * 0.061f), Point(0.3f, 0.5f - cells * 0.061f));
        Game.Wait(0.5f);
    }
};

TEST_F(SagaMapTest, ScrollingChoosesTheLevelInFocusAndTheArrowLeadsBack) {
    ArriveWith({3, 3, 3, 3, 3, 2, 3});
    EXPECT_EQ(RaisedLevel(), 8);
    EXPECT_FALSE(Game.IsShown("CurrentLevel"));

    Scroll(-2);
    EXPECT_EQ(RaisedLevel(), 6);
    EXPECT_TRUE(Game.Shows("Replay"));
    EXPECT_TRUE(Game.Shows("Level 6"));

    Game.Tap("CurrentLevel");
    Game.Until([] { return RaisedLevel() == 8; }, "the current level to rise");

    Scroll(2);
    Game.Tap("Level10");
    EXPECT_TRUE(Game.IsOpen(Views::GameMenu)) << "a locked level was started";
    Game.Tap("Play");
    EXPECT_FALSE(Game.IsOpen(Views::GameMenu));
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 7);
}

TEST_F(SagaMapTest, AZonesFirstLevelRestsAboveThePlayButtonAndCanBeScrolledBackTo) {
    const auto height = [this](std::string_view name) { return Game.SteadyPointOf(name).y; };
    ArriveWith(std::vector(10, 3));
    EXPECT_EQ(RaisedLevel(), 11);
    EXPECT_LT(height("Level11") - height("Play"), 2 * (height("Level12") - height("Level11")))
        << "empty road below the zone's first level";

    Game.Kill();
    ArriveWith(std::vector(15, 3));
    EXPECT_EQ(RaisedLevel(), 16);
    Scroll(-4);
    Scroll(-4);
    EXPECT_EQ(RaisedLevel(), 11) << "the lowest row cannot be chosen";
    Scroll(0.5f);
    EXPECT_GT(RaisedLevel(), 11);
}

TEST_F(SagaMapTest, AWinMovesTheMapOnToTheNextLevel) {
    ArriveWith(std::vector(6, 3));
    Win(2);
    ComeHome();
    EXPECT_EQ(RaisedLevel(), 0);
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 8);
    EXPECT_TRUE(Game.Shows("Level 8"));
}

TEST_F(SagaMapTest, AReplayFarBehindScrollsBackToTheNewestLevel) {
    ArriveWith({1, 3, 3, 3, 3, 3, 3, 3});
    Saga().LoadLevelFromScroller(0);
    Win();
    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 9);
}

TEST_F(SagaMapTest, TheSameLevelFlowCannotBeScrolledAway) {
    ArriveWith(std::vector(9, 1));
    Win(1);
    Saga().LoadLevelFromScroller(7);
    Win(2);
    ComeHome();
    ASSERT_TRUE(Saga().GetScrollAnimationData().PlaySameLevel);
    Game.Drag(Point(0.3f, 0.25f), Point(0.3f, 0.95f), 0.1f, true);
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 8);
}

TEST_F(SagaMapTest, ABlockedGateIsExplainedOnceAndOpenedByReplays) {
    ArriveWith({1, 2, 2, 2, 2, 2, 2, 2, 2});
    Win(2);
    ComeHome();
    EXPECT_FALSE(Game.CanTap("Play"));
    Game.Until(Views::SagaGateInfoView);
    Game.Tap("Continue");
    Game.Until([this] { return Game.Shows("Stars still needed: 3"); });
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 10);

    Game.Tap("Play");
    Game.Tap("PreLevelProgressionPopUp/Start");
    Session().LevelComplete();
    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 9) << "the nearest level that lacks a star";

    Scroll(-4);
    Scroll(-4);
    ASSERT_EQ(RaisedLevel(), 1);
    Game.Tap("Level1");
    Game.Tap("PreLevelProgressionPopUp/Start");
    Session().LevelComplete();
    ComeHome();
    Game.Until([this] { return Game.IsShown("ZoneCompleted"); });
    EXPECT_FALSE(Game.CanTap("Market"));
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 11);
    EXPECT_FALSE(Game.IsShown("Level10"));
    EXPECT_EQ(Game.Get("TotalStars"), Json(0));
}

TEST_F(SagaMapTest, ATappedGateSaysWhatItNeedsAndPointsAtTheLevelToPlay) {
    ArriveWith(std::vector(8, 3));
    Game.Tap("Gate");
    EXPECT_TRUE(Game.Shows("Beat every level before the gate!"));
    Game.Until([this] { return Game.Shows("Play this level next!"); });
    EXPECT_EQ(RaisedLevel(), 9);
}

TEST_F(SagaMapTest, AReplayStartsOnlyOnceItIsPaidFor) {
    ArriveWith({3, 3, 3, 3, 3, 2});
    SetCoins(120);
    Game.Tap("Level6");
    Game.Tap("ReplayOnVideo");
    EXPECT_TRUE(Game.IsOpen(Views::PreLevelProgressionPopUp)) << "the video was refused";

    Game.Tap("ReplayOnCoins");
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 5);
    EXPECT_EQ(Levels().LastLevelInfo().CustomData.ReplayType, LevelReplayType::Coin);

    ComeHome(LoadHomeContextType::HomeClicked);
    Game.Tap("Level6");
    Game.Tap("ReplayOnCoins");
    EXPECT_EQ(Coins(), 20);
    EXPECT_TRUE(Game.IsOpen(Views::PreLevelProgressionPopUp));
}

} // namespace
} // namespace velkit
