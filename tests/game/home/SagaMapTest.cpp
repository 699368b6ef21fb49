/*
 * Plays the level map of the home screen in a running game. A typical test arrives with a list of
 * stars won per level, drags, taps or wins a level, lets everything come to rest, and then reads
 * which level the map has raised. That settling matters, because right after coming home the map
 * has no level raised yet. Node names and raised levels count from one, while LastLevelInfo and
 * LoadLevelFromScroller count from zero, so level 8 has the id 7. Heights grow upwards, and later
 * levels lie higher on the road. Where a test kills the game and arrives again, the second arrival
 * is a new run with its own list of wins.
 */
#include "Velkit/Localization/Language.h"
#include "Velkit/Meta/Saga/Map/SagaMapScrollView.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/scroll/RecyclingList.h"
#include "support/HomeTest.h"

namespace velkit {
namespace {

// Keeps no state of its own: the helpers look the nodes up anew on each call, so they can be used
// again after the game was killed and started with another screen size.
class SagaMapTest : public HomeTest {
protected:
    /// Drags the map by about that many cells; a positive number goes towards later levels.
    void Scroll(float cells) {
        // The finger travels 0.122 of the screen height per cell, half of it on either side of the
        // middle. Scroll(2) goes from 0.622 down to 0.378, which pulls the higher, later levels
        // into focus. Eight cells would already run from 0.988 to 0.012, nearly edge to edge, so
        // long ways are split over several calls.
        Game.Drag(Point(0.3f, 0.5f + cells * 0.061f), Point(0.3f, 0.5f - cells * 0.061f));
        UntilMapRests();
    }

    /// Waits until the streak strip over the play button has slid in and holds still.
    void UntilStreakRests() {
        // Counts the frames in a row in which the strip kept its place; one frame of movement sets
        // it back to zero.
        int still = 0;
        std::optional<Vec2> last;
        Game.Until(
            [&] {
                const Node& page = *Node::Root().FindDescendant("SagaMainMenu");
                const Vec2 now = ui::ScreenCentreOf(dynamic_cast<ui::Node&>(*page.FindDescendant("StreakPlace")));
                // The exchange stores the new centre and hands back the one before. On the first
                // pass that is an empty optional, which equals no point, so the count starts at
                // zero. More than five equal comparisons are needed, so a strip that pauses for a
                // frame or two does not pass as resting.
                still = std::exchange(last, now) == now ? still + 1 : 0;
                return still > 5;
            },
            "the streak strip to come to rest");
    }

    /// Arrives on a screen of that size with so many levels won with three stars, and waits until the map and the
    /// streak strip rest.
    void ArriveAtRest(Vec2Int screen, int wins) {
        // The size has to be in the options before the arrival, which starts the game with it.
        Game.Options.ScreenSize = screen;
        // The round brackets matter: this makes as many elements as there are wins, each a 3.
        // Curly ones would make a list of two numbers.
        ArriveWith(std::vector(wins, 3));
        UntilSettled();
        UntilMapRests();
        UntilStreakRests();
    }

    /// The mist into which the road runs above the footer, the lower of the map's two.
    static ui::Node& FooterMist() {
        // The mists are siblings of the node named Map, so the search goes over the children of
        // its parent. The MetaView must have been loaded.
        const Node& map = *Node::Root().FindDescendant("MetaView")->FindDescendant("Map")->Parent();
        ui::Node* lowest = nullptr;
        for (Node* child : map.Children()) {
            // A node with the right name that is no ui::Node gives null here and is passed over.
            auto* mist = child->Name() == "Mist" ? dynamic_cast<ui::Node*>(child) : nullptr;
            if (mist && (!lowest || mist->WorldRect().Max.y < lowest->WorldRect().Max.y)) {
                lowest = mist;
            }
        }
        return *lowest;
    }

    // The upper edge, since y grows upwards. What ends below this height lies wholly under the
    // mist.
    static float FooterMistTop() { return FooterMist().WorldRect().Max.y; }
};

TEST_F(SagaMapTest, ScrollingChoosesTheLevelInFocusAndTheArrowLeadsBack) {
    // Seven levels are won, so level 8 is the current one. Level 6 has only two stars, which lets
    // the test scroll back to a level that can be improved.
    ArriveWith({3, 3, 3, 3, 3, 2, 3});
    EXPECT_EQ(RaisedLevel(), 8);
    EXPECT_FALSE(Game.IsShown("CurrentLevel"));

    Scroll(-2);
    EXPECT_EQ(RaisedLevel(), 6);
    EXPECT_TRUE(Game.Shows("Replay"));
    EXPECT_TRUE(Game.Shows("Level 6"));

    Game.Tap("CurrentLevel");
    Game.Until([] { return RaisedLevel() == 8; }, "the current level to rise");

    // From level 8 this brings the locked level 10 to where it can be tapped. The tap must leave
    // the menu open, and Play must still start the current level, whose id is 7.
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
    // The distance between levels 11 and 12 serves as the measure of one row, so the limit of two
    // rows holds whatever the screen size.
    EXPECT_LT(height("Level11") - height("Play"), 2 * (height("Level12") - height("Level11")))
        << "empty road below the zone's first level";

    Game.Kill();
    ArriveWith(std::vector(15, 3));
    EXPECT_EQ(RaisedLevel(), 16);
    // Eight cells back from level 16 would be level 8, but the road ends at the zone's first
    // level, so the focus must stop on 11.
    Scroll(-4);
    Scroll(-4);
    EXPECT_EQ(RaisedLevel(), 11) << "the lowest row cannot be chosen";
    // Half a cell must be enough to leave level 11. A lowest row that stayed chosen over a longer
    // stretch of road would fail here.
    Scroll(0.5f);
    EXPECT_GT(RaisedLevel(), 11);
}

TEST_F(SagaMapTest, AWinMovesTheMapOnToTheNextLevel) {
    ArriveWith(std::vector(6, 3));
    Win(2);
    ComeHome();
    // The map has not moved on yet, and until it does no level is raised. Reading the level before
    // UntilSettled would therefore give 0.
    EXPECT_EQ(RaisedLevel(), 0);
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 8);
    EXPECT_TRUE(Game.Shows("Level 8"));
}

TEST_F(SagaMapTest, AReplayFarBehindScrollsBackToTheNewestLevel) {
    ArriveWith({1, 3, 3, 3, 3, 3, 3, 3});
    // Index 0 is level 1, eight rows below level 9, to which the map has to find its way back.
    Saga().LoadLevelFromScroller(0);
    Win();
    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 9);
}

TEST_F(SagaMapTest, TheSameLevelFlowCannotBeScrolledAway) {
    ArriveWith(std::vector(9, 1));
    Win(1);
    // Index 7 is level 8. It had one star and now gets two, and it is the level the map must rest
    // on, not the newest one.
    Saga().LoadLevelFromScroller(7);
    Win(2);
    ComeHome();
    // Makes sure the flow under test is really pending. Without it the drag below would only test
    // an ordinary scroll.
    ASSERT_TRUE(Saga().GetScrollAnimationData().PlaySameLevel);
    // The finger moves up by 0.7 of the screen height, which would take a free map nearly six
    // cells back.
    Game.Drag(Point(0.3f, 0.25f), Point(0.3f, 0.95f), 0.1f, true);
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 8);
}

TEST_F(SagaMapTest, ABlockedGateIsExplainedOnceAndOpenedByReplays) {
    // The stars add up to 17, and the win below makes it 19. With three still needed, the gate
    // asks for 22.
    ArriveWith({1, 2, 2, 2, 2, 2, 2, 2, 2});
    Win(2);
    ComeHome();
    // Play stays out of reach until the gate has been explained, so the explanation must be closed
    // before anything else is tapped.
    EXPECT_FALSE(Game.CanTap("Play"));
    Game.Until(Views::SagaGateInfoView);
    Game.Tap("Continue");
    Game.Until([this] { return Game.Shows("Stars still needed: 3"); });
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 10);

    // Replays level 10, which has two stars and can gain one, for a total of 20. Level 9 is then
    // the nearest with a star to win.
    Game.Tap("Play");
    Game.Tap("PreLevelProgressionPopUp/Start");
    Session().LevelComplete();
    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 9) << "the nearest level that lacks a star";

    // Level 1 lies eight rows below level 9, which takes two drags of four.
    Scroll(-4);
    Scroll(-4);
    ASSERT_EQ(RaisedLevel(), 1);
    // Level 1 goes from one star to three, which brings the total from 20 to the 22 the gate asks
    // for.
    Game.Tap("Level1");
    Game.Tap("PreLevelProgressionPopUp/Start");
    Session().LevelComplete();
    ComeHome();
    Game.Until([this] { return Game.IsShown("ZoneCompleted"); });
    EXPECT_FALSE(Game.CanTap("Market"));
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 11);
    EXPECT_FALSE(Game.IsShown("Level10"));
    // The count starts again once the gate is open; the stars of the finished zone are not carried
    // into the next.
    EXPECT_EQ(Game.Get("TotalStars"), Json(0));
}

TEST_F(SagaMapTest, TheGateScreenFreesHomeWhereverTheMapWasMovedBehindIt) {
    for (const bool isGateBack : {true, false}) {
        SCOPED_TRACE(isGateBack ? "the gate shown afresh" : "the gate out of view");
        // Set on both passes, so that the second starts from the same value whatever the first has
        // left behind.
        Preset("CanPlayGateFtue", true);
        ArriveWith({1, 2, 2, 2, 2, 2, 2, 2, 2});
        Win(2);
        ComeHome();
        Game.Until(Views::SagaGateInfoView);
        SagaMapScrollView& map = *Node::Root().FindAllInChildren<SagaMapScrollView>().at(0);
        // Sends the map to its lower end while the gate screen is up, so that the gate's cell
        // leaves the view. The frame stepped after it lets the list drop the cell.
        map.ForceSnapToLevel(0);
        Game.Step();
        ASSERT_FALSE(Game.IsShown("Gate"));
        if (isGateBack) {
            map.ForceSnapToGate();
            Game.Step();
            ASSERT_TRUE(Game.IsShown("Gate"));
        }

        Game.Tap("Continue");
        UntilSettled();
        EXPECT_EQ(RaisedLevel(), 10);
        Game.Kill();
    }
}

TEST_F(SagaMapTest, AStepOnACellThatWentOutOfViewIsOverAtOnce) {
    ArriveWith(std::vector(9, 3));
    Win(3);
    ComeHome();
    // The map moves to the gate that the win has opened, and is sent far below before it arrives.
    const Node& map = *Node::Root().FindDescendant("SagaMap");
    const auto& list = dynamic_cast<const ui::RecyclingList&>(*map.FindDescendant("Map"));
    // The snap must come while the move is under way. Any earlier there would be no step for it to
    // interrupt.
    Game.Until([&list] { return list.IsJumping(); }, "the move to the gate");
    Node::Root().FindAllInChildren<SagaMapScrollView>().at(0)->ForceSnapToLevel(0);
    Game.Step();
    ASSERT_FALSE(Game.IsShown("Gate"));

    // The gate's cell is gone, so a step that waited for it to finish would hold the map here for
    // good.
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 11);
}

TEST_F(SagaMapTest, NoLevelShowsUnderTheStreakAndTheHardTagClearsThePlayButton) {
    // Index 7 is level 8, the current one after the seven wins below, so its tag hangs under the
    // play button. It is set before the arrival.
    Lists.PreDefinedLevels[7].Difficulty = LevelDifficultyType::Hard;
    Preset("CurrentLanguage", static_cast<int>(Language::German));
    for (const Vec2Int& screen : {Vec2Int{432, 1008}, Vec2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        ArriveAtRest(screen, 7);
        const Node& page = *Node::Root().FindDescendant("SagaMainMenu");
        auto& play = dynamic_cast<ui::Node&>(*page.FindDescendant("Play"));
        auto& streak = dynamic_cast<ui::Node&>(*page.FindDescendant("StreakPlace"));
        auto& tag = dynamic_cast<ui::Node&>(*play.FindDescendant("Difficulty"));
        auto& tab = dynamic_cast<ui::Node&>(
            *Node::Root().FindDescendant("NavBar")->FindDescendant("Home")->FindDescendant("Active"));
        ASSERT_TRUE(tag.IsActiveInHierarchy());

        // Just above the streak strip, across the road, a touch finds no level.
        const Vec2 streakCentre = ui::ScreenCentreOf(streak);
        const Vec2 streakSize = streak.WorldRect().Size();
        // Screen pixels per world unit, taken from the distance between the same two centres in
        // both measures. It works because the strip and the button lie at different heights.
        const float pixelsPerUnit = (streakCentre.y - ui::ScreenCentreOf(play).y) /
                                    (streak.WorldRect().Center().y - play.WorldRect().Center().y);
        for (const float x : {-0.2f, 0.0f, 0.2f}) {
            // The top edge is half the strip's height above its centre, so 0.6 lands a tenth of
            // its height above the strip.
            const Vec2 justAbove = streakCentre + Vec2(x * streakSize.x, 0.6f * streakSize.y) * pixelsPerUnit;
            const Node* node = ui::HitTest(justAbove);
            // A touch may hit a part deep inside a cell, so the search climbs to the nearest
            // parent whose name marks it as a level. It ends at null if there is none.
            while (node && !node->Name().starts_with("Level")) {
                node = node->Parent();
            }
            // The message is put together only when the check fails, and then the node is not
            // null.
            EXPECT_EQ(node, nullptr) << node->Name() << " shows under the streak";
        }
        EXPECT_LT(tag.WorldRect().Max.y, play.WorldRect().Min.y) << "the tag runs onto the play button";
        EXPECT_GT(tag.WorldRect().Min.y, tab.WorldRect().Max.y) << "the tag runs onto the home tab";
        Game.Kill();
    }
}

/// The rows below the level in focus fade into the mist over the footer. However little of one still shows, it takes
/// no touch: a tap there opens nothing, and a finger on the streak's info button below finds only that button.
TEST_F(SagaMapTest, ARowFadingIntoTheFooterTakesNoTouch) {
    Preset("CurrentLanguage", static_cast<int>(Language::German));
    for (const Vec2Int& screen : {Vec2Int{432, 1008}, Vec2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        ArriveAtRest(screen, 24);
        ASSERT_TRUE(Game.CanTap("SagaMainMenu/StreakInfo"));
        EXPECT_THAT(Game.SmallTouchAreas(), testing::IsEmpty());

        // The map still follows a finger that lands on the road where it fades: the arrow back to the current level
        // comes up, and leads back.
        ASSERT_FALSE(Game.IsShown("CurrentLevel"));
        const Vec2 fading = ui::ScreenCentreOf(dynamic_cast<ui::Node&>(*FooterMist().FindDescendant("Road")));
        // The end point is the start mirrored about the middle of the screen: with the middle at
        // 504, a start at 200 ends at 808. The upward drag leads back to earlier levels.
        Game.Drag(fading, {fading.x, 2 * Point(0, 0.5f).y - fading.y});
        UntilMapRests();
        EXPECT_TRUE(Game.IsShown("CurrentLevel")) << "a drag from the fading road left the map where it was";
        Game.Tap("CurrentLevel");
        UntilMapRests();

        const float mistTop = FooterMistTop();
        // A row wholly under the mist shows at most the tips of its stars.
        int faded = 0;
        for (ui::Button* button : ui::ShownButtons()) {
            if (button->Name().starts_with("Level") && button->WorldRect().Max.y <= mistTop) {
                ++faded;
                EXPECT_FALSE(ui::FindTapPoint(*button)) << button->Name() << " takes touches from under the mist";
                // Taps the centre all the same, since the touch might reach the level some other
                // way than through the button's own tap point.
                Game.TapAt(ui::ScreenCentreOf(*button));
                EXPECT_FALSE(Game.IsOpen(Views::PreLevelProgressionPopUp)) << button->Name() << " opened its popup";
            }
        }
        // Without a faded row the loop above would check nothing and still pass.
        EXPECT_GE(faded, 1) << "no row fades into the mist";

        Game.Kill();
    }
}

TEST_F(SagaMapTest, ATappedGateSaysWhatItNeedsAndPointsAtTheLevelToPlay) {
    // Eight wins leave level 9 to be beaten before the gate, so it is the one to be pointed at.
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
    // A replay costs 100 of the 120 coins. The 20 that are left cannot pay for the second try
    // below, which must leave both the coins and the popup as they are.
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
