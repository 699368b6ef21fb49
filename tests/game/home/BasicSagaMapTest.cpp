/*
 * Drives the home screen's two scrolling level maps, "BasicSagaGated" with its zones and gate and
 * "BasicSaga" with one plain column, by touches and checks what is then on the screen. A test
 * arrives in one of them with a number of levels already won, may win another, comes home, and
 * waits for the map to settle before it measures or taps. Coming home after a win sets off the
 * map's animation, while coming home with HomeClicked leaves the map at rest on the newest level.
 * Level numbers on buttons count from 1 and the indices in cells and rows from 0, so most checks
 * shift between them by one.
 */
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaSystem.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaView.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaView.h"
#include "Velkit/Meta/Saga/Map/SagaInfoBubble.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/scroll/RecyclingList.h"
#include "support/MetaVariantTest.h"

namespace velkit {
namespace {

// Helpers that find cells through the node tree. HeightOf serves both maps, because the plain
// column is built from BasicSagaGatedLevelButtonView cells too, while GatedMap and ListedLevels
// need the gated one.
class BasicSagaMapTest : public MetaVariantTest {
protected:
    /// Drags the map by about that many cells; a positive number goes towards later levels.
    void Scroll(float cells) {
        // The drag is centred on the middle of the screen and covers 0.122 of its height for each
        // cell: Scroll(3) runs from 0.683 to 0.317, and Scroll(-1) the other way from 0.439 to
        // 0.561.
        Game.Drag(Point(0.3f, 0.5f + cells * 0.061f), Point(0.3f, 0.5f - cells * 0.061f));
        // Callers tap or measure cells straight afterwards, so the map must have stopped moving
        // first.
        UntilMapRests();
    }

    static constexpr std::string_view GateText = "Beat every level before the gate!";

    /// Waits until the gate's bubble shows its text.
    void UntilGateExplains() {
        // The tap only starts the bubble's appearance, so a test that compares its place with the
        // gate's waits here first.
        Game.Until([this] { return Game.Shows(GateText); }, "the gate's bubble");
    }

    static BasicSagaGatedMetaView& GatedMap() {
        // Looked up again on each call. It needs a home with the gated map, since at(0) has
        // nothing to return in another one.
        return *Node::Root().FindAllInChildren<BasicSagaGatedMetaView>().at(0);
    }

    /// Where a level's cell stands on the screen, counted up from the bottom.
    static float HeightOf(int levelNumber) {
        // The list keeps inactive cells in the tree, and some active ones show scenery instead of
        // a level. Both are passed over, the second by the check on LevelView.
        for (const auto* cell : Node::Root().FindAllInChildren<BasicSagaGatedLevelButtonView>()) {
            if (cell->IsActiveAndEnabled() && cell->LevelView().IsActiveAndEnabled() &&
                cell->Level() + 1 == levelNumber) {
                return cell->GetNode().Position().y;
            }
        }
        // An ASSERT cannot be used in a method that returns a value, so the failure is recorded
        // and the 0 only fills the return.
        ADD_FAILURE() << "level " << levelNumber << " is out of view";
        return 0;
    }

    static std::vector<int> ListedLevels() {
        std::vector<int> levels;
        for (const auto& row : BasicSagaGatedMetaSystem::Active()->ZoneButtonsData()) {
            // A gate's row carries the index of the level before it, so leaving it in would list
            // that level twice.
            if (!row.ButtonData.IsGate) {
                levels.push_back(row.ButtonData.Level);
            }
        }
        return levels;
    }
};

TEST_F(BasicSagaMapTest, AWinFillsTheRoadIntoTheNextLevelAndRaisesIt) {
    // The number is how many levels are already won, so 6 makes level 7 the newest and the win
    // below makes it level 8.
    ArriveIn("BasicSagaGated", 6);
    EXPECT_EQ(RaisedBasicLevel(), 7);
    Win();
    ComeHome();
    // 0 stands for no raised level. This has to be read before any wait, while the road is still
    // filling.
    EXPECT_EQ(RaisedBasicLevel(), 0) << "the new level is raised only once its road has filled";
    UntilBasicSettled();
    EXPECT_EQ(RaisedBasicLevel(), 8);
    EXPECT_TRUE(Game.CanTap("Level8"));
    EXPECT_FALSE(GatedMap().IsAnimationInProgress());
}

TEST_F(BasicSagaMapTest, TheZonesLastLevelOpensTheGateAndTheMapMovesOnToTheNextZone) {
    // Nine wins leave level 10, the last before the gate, to be won here.
    ArriveIn("BasicSagaGated", 9);
    Win();
    ComeHome();
    // The menu must be on the screen first, or the checks that it takes no touches would hold
    // simply because it is not there yet.
    Game.Until([this] { return Game.IsShown("Market") && GatedMap().IsAnimationInProgress(); }, "the gate to open");
    EXPECT_FALSE(Game.CanTap("Market")) << "the menu takes no touches while the gate opens";
    EXPECT_FALSE(Game.CanTap("Play"));
    Game.Until([this] { return Game.Shows("Unlocked!"); }, "the zone's banner");
    UntilBasicSettled();
    EXPECT_EQ(RaisedBasicLevel(), 11);
    // Rows hold indices from 0, so 10 is level 11, the one raised above.
    EXPECT_EQ(ListedLevels().front(), 10) << "the next zone is listed from its first level";
    EXPECT_TRUE(Game.CanTap("Level11"));
}

TEST_F(BasicSagaMapTest, TappingTheGateExplainsItAndScrollsBackASecondLater) {
    ArriveIn("BasicSagaGated", 7);
    // Coming home without a win keeps the fill and gate animations out of the way, so the
    // animation seen later can only follow from the tap.
    ComeHome(LoadHomeContextType::HomeClicked);
    UntilBasicSettled();
    Scroll(3);
    Game.Tap("Gate");
    // The extra tenth of a second carries over into the next wait, which therefore ends just after
    // the bubble has scaled in, been read and scaled out, and well within the second the map still
    // waits.
    Game.Wait(SagaInfoBubble::ScaleSeconds + 0.1f);
    EXPECT_TRUE(Game.Shows("Beat every level before the gate!"));
    Game.Wait(SagaInfoBubble::ReadingSeconds + SagaInfoBubble::ScaleSeconds);
    EXPECT_FALSE(Game.Shows("Beat every level before the gate!"));
    EXPECT_TRUE(GatedMap().IsAnimationInProgress()) << "it waits one second past the gate's own";
    Game.Until([] { return !GatedMap().IsAnimationInProgress(); }, "the gate's animation to end");
    EXPECT_EQ(RaisedBasicLevel(), 8);
}

TEST_F(BasicSagaMapTest, AGateHighOnTheMapExplainsItselfUnderneath) {
    ArriveIn("BasicSagaGated", 7);
    ComeHome(LoadHomeContextType::HomeClicked);
    UntilBasicSettled();
    // Searches anew on every call, because cells are reused as the map scrolls and the gate may be
    // shown by another one. It throws when no gate is in view, which fails the test from a lambda
    // that has to return a pair.
    const auto gateAndBubble = [] {
        for (auto* cell : Node::Root().FindAllInChildren<BasicSagaGatedLevelButtonView>()) {
            if (cell->IsActiveAndEnabled() && cell->IsGate()) {
                return std::pair(cell, cell->GetNode().FindAllInChildren<SagaInfoBubble>().at(0));
            }
        }
        throw std::runtime_error("the gate is out of view");
    };
    const auto bubbleIsBelow = [&gateAndBubble] {
        const auto [gate, bubble] = gateAndBubble();
        EXPECT_TRUE(bubble->IsActiveAndEnabled());
        // Height grows upwards, so the smaller y is the lower one.
        return bubble->GetNode().Position().y < gate->GetNode().Position().y;
    };
    // At rest the gate is the top row, half under the header, where it takes no touches; one row down it does.
    Scroll(1);
    Game.Tap("Gate");
    UntilGateExplains();
    EXPECT_TRUE(bubbleIsBelow()) << "over a gate at the top it would run under the header";
    // Level 10 and the gate after it share the index 9.
    const auto gateIsDrawnOverLevel10 = [] {
        // Siblings are drawn in order, so the higher index lies on top. Since both cells answer to
        // index 9, IsGate decides which of the two indices is filled.
        int gateIndex = -1;
        int levelIndex = -1;
        for (const auto* cell : Node::Root().FindAllInChildren<BasicSagaGatedLevelButtonView>()) {
            if (cell->IsActiveAndEnabled() && cell->Level() == 9) {
                (cell->IsGate() ? gateIndex : levelIndex) = cell->GetNode().SiblingIndex();
            }
        }
        return gateIndex > levelIndex;
    };
    EXPECT_TRUE(gateIsDrawnOverLevel10());
    // The text goes before the map starts back, so waiting for the text alone would measure the
    // drawing order too early.
    Game.Until([this] { return !Game.Shows(GateText) && !GatedMap().IsAnimationInProgress(); },
               "the bubble to go and the map to scroll back");
    EXPECT_FALSE(gateIsDrawnOverLevel10()) << "its road would cover the level below once the bubble has gone";
    // The map has returned to rest, so this counts from the same place as the single row above and
    // brings the gate lower, with room for the bubble over it.
    Scroll(3);
    Game.Tap("Gate");
    UntilGateExplains();
    EXPECT_FALSE(bubbleIsBelow()) << "a gate lower down explains itself from above";
}

TEST_F(BasicSagaMapTest, ScrollingPastTheNewestLevelOffersTheWayBack) {
    ArriveIn("BasicSagaGated", 4);
    ComeHome(LoadHomeContextType::HomeClicked);
    UntilBasicSettled();
    EXPECT_FALSE(Game.IsShown("CurrentLevel"));
    Scroll(-1);
    EXPECT_FALSE(Game.IsShown("CurrentLevel")) << "the way back is shown only past the newest level";
    // One row of this undoes the scroll before it, and the other three lead past level 5, the
    // newest.
    Scroll(4);
    ASSERT_TRUE(Game.CanTap("CurrentLevel"));
    Game.Tap("CurrentLevel");
    // The button may vanish before the map arrives, so the raised level is awaited as well.
    Game.Until([this] { return !Game.IsShown("CurrentLevel") && RaisedBasicLevel() == 5; }, "the way back to level 5");
}

TEST_F(BasicSagaMapTest, AStepOnACellOutOfViewIsOverAtOnce) {
    ArriveIn("BasicSagaGated", 20);
    ComeHome(LoadHomeContextType::HomeClicked);
    UntilBasicSettled();
    // Down at the zone's first listed level, with the gate and the levels beyond it far above.
    BasicSagaGatedMetaView& map = GatedMap();
    map.ForceSnapToLevel(16);
    UntilMapRests();
    // The steps below mean something only if their cells are really out of view, so the test stops
    // here otherwise. Level27 is the cell with index 26.
    ASSERT_FALSE(Game.IsShown("Gate"));
    ASSERT_FALSE(Game.IsShown("Level27"));
    int over = 0;
    map.PlayLevelFillBarAnimation(26, [&over] { ++over; });
    map.PlayGateFillBarAnimation([&over] { ++over; });
    map.PlayGateUnlockAnimation([&over] { ++over; });
    // No frame runs between the calls and this line, so a count of 3 shows that the callbacks came
    // from within the calls themselves.
    EXPECT_EQ(over, 3);

    int later = 0;
    map.PlayLevelFillBarAnimation(18, [&later] { ++later; });
    EXPECT_EQ(later, 0) << "a cell in view plays its step first";
    // The callback holds a reference to the local counter, so the test also has to stay until it
    // has been called.
    Game.Until([&] { return later == 1; }, "the cell's step");
}

TEST_F(BasicSagaMapTest, TheBasicColumnScrollsOnByOneRowAfterAWin) {
    ArriveIn("BasicSaga", 6);
    EXPECT_EQ(RaisedBasicLevel(), 7);
    // The resting height of the newest level, against which the column is measured both before and
    // after it moves.
    const float focus = HeightOf(7);
    Win(2);
    EXPECT_FALSE(Levels().StarProgression().HasPlayedLevel(6)) << "no stars are kept for each level";
    ComeHome();
    EXPECT_EQ(RaisedBasicLevel(), 7) << "the column first stands as it did before the win";
    EXPECT_NEAR(HeightOf(7), focus, 0.05f);
    const float newLevelBefore = HeightOf(8);
    // One row lies between levels 7 and 8. With heights of 500 and 620 this gives 590, low enough
    // to prove that the column is moving, with three quarters of the row still to go for the
    // checks made on the way.
    const float aQuarterOn = newLevelBefore - (newLevelBefore - focus) / 4;
    Game.Until([aQuarterOn] { return HeightOf(8) < aQuarterOn; }, "the column to scroll on");
    EXPECT_EQ(RaisedBasicLevel(), 0) << "the level won is lowered and the new one waits for its road";
    EXPECT_FALSE(Game.CanTap("Level7")) << "the column takes no touches while it moves";
    UntilBasicSettled();
    EXPECT_EQ(RaisedBasicLevel(), 8);
    EXPECT_NEAR(HeightOf(8), focus, 0.05f) << "the new level has come to where the level won stood";
    EXPECT_TRUE(Game.CanTap("Level8"));

    ComeHome(LoadHomeContextType::HomeClicked);
    EXPECT_EQ(RaisedBasicLevel(), 8) << "nothing is animated without a win";
    UntilBasicSettled();
}

TEST_F(BasicSagaMapTest, TheFirstWinFillsTheColumnBelowTheFirstLevelWithScenery) {
    Game.Configure("BasicSagaMeta", R"({"LevelsToShowAhead": 4, "LevelsToShowBehind": 3})");
    ArriveIn("BasicSaga", 0);
    Win();
    ComeHome();
    const auto fillers = [] {
        int count = 0;
        for (const auto* cell : Node::Root().FindAllInChildren<BasicSagaGatedLevelButtonView>()) {
            // Scenery is told by an index below 0 and a hidden level view. The condition adds 1
            // for each cell that meets it.
            count += cell->IsActiveAndEnabled() && cell->Level() < 0 && !cell->LevelView().IsActiveAndEnabled();
        }
        return count;
    };
    Game.Until([&fillers] { return fillers() == 3; }, "three cells of scenery below the first level");
    UntilBasicSettled();
    EXPECT_EQ(RaisedBasicLevel(), 2);
}

TEST_F(BasicSagaMapTest, TheBasicColumnEndsItsAnimationWhenTheNewLevelIsOutOfView) {
    Game.Configure("BasicSagaMeta", R"({"LevelsToShowAhead": 14, "LevelsToShowBehind": 2})");
    ArriveIn("BasicSaga", 6);
    Win();
    ComeHome();
    Game.Until([this] { return Game.CanTap("Play") && Game.CanTap("Market"); }, "a usable home");
    // No cell in view can play the new level's step here, so the animation has to end without one.
    Game.Until([] { return !Node::Root().FindAllInChildren<BasicSagaMetaView>().at(0)->IsAnimationInProgress(); },
               "the column to end its animation");
    EXPECT_TRUE(QueueIsAtRest()) << "the queue stalled";
}

TEST_F(BasicSagaMapTest, TheBasicColumnIsPulledPastItsEndsNoFurtherThanItsOverscroll) {
    ArriveIn("BasicSaga", 6);
    ComeHome(LoadHomeContextType::HomeClicked);
    UntilBasicSettled();
    BasicSagaMetaView& map = *Node::Root().FindAllInChildren<BasicSagaMetaView>().at(0);
    auto* found = dynamic_cast<ui::RecyclingList*>(map.GetNode().Find("Map"));
    // Null covers both a missing node and one that is not a list, since casting a null pointer
    // gives null again.
    ASSERT_NE(found, nullptr);
    ui::RecyclingList& list = *found;
    float lowest = 0;
    float highest = 0;
    // The list springs back before Scroll returns, so the extremes can only be caught while it
    // moves.
    list.OnScrolled.Subscribe(map, [&](Vec2 /*position*/) {
        const float y = list.Content().AnchoredPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    });
    Scroll(-3);
    Scroll(3);
    const float overscroll = LoadConfig<BasicSagaMetaViewConfigs>("BasicSagaMetaView").MaxOverscroll;
    // The distance the content can travel is what it exceeds the list by, and 0 when it is
    // shorter. Content of 3000 in a list of 1800 gives 1200, to which the overscroll is added at
    // the upper end.
    const float range = std::max(list.Content().RectSize().y - list.RectSize().y, 0.0f);
    EXPECT_NEAR(lowest, -overscroll, 1) << "pulled down as far as it goes";
    EXPECT_NEAR(highest, range + overscroll, 1) << "pulled up as far as it goes";
}

TEST_F(BasicSagaMapTest, TheBasicColumnListsLevelsAroundTheNewestAndKeepsItsAheadCount) {
    Game.Configure("BasicSagaMeta", R"({"LevelsToShowAhead": 5, "LevelsToShowBehind": 2})");
    ArriveIn("BasicSaga", 6);
    BasicSagaMetaSystem& meta = dynamic_cast<BasicSagaMetaSystem&>(Systems().MetaSystem().Meta());
    // Writes each row's index from 0, with an x after those that are not active.
    const auto rows = [&meta] {
        std::string rows;
        for (const auto& row : meta.ZoneButtonsData()) {
            rows +=
                fmt::format("{}{} ", row.ButtonData.Level, row.ButtonState == MetaSagaButtonState::Active ? "" : "x");
        }
        return rows;
    };
    // The ahead count includes the newest level itself: for 2, two rows behind start at 0 and five
    // from 2 on end at 6. For 0 there is nothing behind, so only 0 to 4 are listed.
    const std::pair<int, const char*> cases[] = {{2, "0 1 2 3x 4x 5x 6x "}, {0, "0 1x 2x 3x 4x "}};
    for (const auto& [level, expected] : cases) {
        Levels().JumptoLevel(level, 3);
        meta.UpdateVisualsForJumptoLevel();
        EXPECT_EQ(rows(), expected) << level;
    }
    Remote("SagaMeta_System", R"({"LevelsToShowAhead": 9})");
    // Nine rows ahead would end at 8, so the list still follows the 5 configured at the start.
    EXPECT_EQ(rows(), "0 1x 2x 3x 4x ");
}

/// Every level button that takes a touch lies wholly between the header and the footer (the streak strip over the
/// play button), on a tall phone and on a tablet, at rest and once the column has moved on after a win.
TEST_F(BasicSagaMapTest, TheLevelButtonsInReachClearTheHeaderAndTheFooter) {
    // Returns nothing so that ASSERT can be used inside. A failed one leaves only this lambda, and
    // the test goes on with the next stage.
    const auto expectClear = [this](std::string_view when) {
        SCOPED_TRACE(when);
        const Node* page = Node::Root().FindDescendant("SagaMainMenu");
        ASSERT_NE(page, nullptr);
        auto* header = dynamic_cast<ui::Node*>(page->FindDescendant("Header"));
        auto* streak = dynamic_cast<ui::Node*>(page->FindDescendant("StreakInfo"));
        ASSERT_NE(header, nullptr);
        ASSERT_NE(streak, nullptr);
        // With y growing upwards, the header's Min is its lower edge and the strip's Max its upper
        // one. Buttons must fit between the two.
        const float headerBottom = header->WorldRect().Min.y;
        const float footerTop = streak->WorldRect().Max.y;
        int inReach = 0;
        for (const ui::Button* button : ui::TappableButtons()) {
            if (!button->Name().starts_with("Level")) {
                continue;
            }
            ++inReach;
            const Rect rect = button->WorldRect();
            EXPECT_LE(rect.Max.y, headerBottom) << button->Name() << " runs under the header";
            EXPECT_GE(rect.Min.y, footerTop) << button->Name() << " runs under the footer";
        }
        // Without a minimum, a column with no tappable level would pass the loop above unchecked.
        EXPECT_GE(inReach, 4) << "the column shows the newest level and its neighbours";
        for (const std::string& fault : Game.SmallTouchAreas()) {
            EXPECT_EQ(fault.find("Level"), std::string::npos) << fault;
        }
    };
    for (const char* meta : {"BasicSaga", "BasicSagaGated"}) {
        for (const Vec2Int& screen : {Vec2Int{432, 1008}, Vec2Int{768, 1024}}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", meta, screen.x, screen.y));
            // Set before the game is started for this round. The Kill at the end of the round lets
            // the next one start with its own map and screen.
            Game.Options.ScreenSize = screen;
            ArriveIn(meta, 14);
            ComeHome(LoadHomeContextType::HomeClicked);
            UntilBasicSettled();
            expectClear("at rest");
            const int newest = RaisedBasicLevel();
            Win();
            ComeHome();
            UntilBasicSettled();
            EXPECT_EQ(RaisedBasicLevel(), newest + 1);
            expectClear("after a win");
            // However far the player drags or flicks it, the column comes to rest on a row.
            for (const float cells : {0.45f, -1.3f, 0.8f}) {
                // Parts of a row would leave a button cut by the header or footer if the column
                // stopped where the finger let go.
                Scroll(cells);
                expectClear(fmt::format("after a drag by {} rows", cells));
            }
            // Scroll drags without a flick, so the gesture is spelled out here to let the column
            // run on after the release.
            Game.Drag(Point(0.3f, 0.45f), Point(0.3f, 0.6f), 0.08f, true);
            UntilMapRests();
            expectClear("after a flick");
            Game.Kill();
        }
    }
}

TEST_F(BasicSagaMapTest, EveryMapSpacesItsRowsByTheHeightOfItsCellRectangle) {
    for (const char* meta : {"SagaGated", "BasicSaga", "BasicSagaGated"}) {
        SCOPED_TRACE(meta);
        ArriveIn(meta, 6);
        auto* rect = dynamic_cast<ui::Node*>(Node::Root().FindDescendant("CellRect"));
        ASSERT_NE(rect, nullptr);
        ui::Node& cell = *rect;
        // The cell rectangle and the list share a parent. Casting to a reference throws if the
        // node found is not a list.
        auto& list = dynamic_cast<ui::RecyclingList&>(*cell.Parent()->FindDescendant("Map"));
        const auto spacing = [&list] { return list.PositionOf(2) - list.PositionOf(1); };
        EXPECT_FLOAT_EQ(spacing(), 380);

        // A second height shows that the spacing is taken from the rectangle and is not a constant
        // that happens to be 380. The list is reloaded to take it up.
        cell.SetExtent(ui::Vertical, 500);
        list.ReloadData();
        EXPECT_FLOAT_EQ(spacing(), 500);
        Game.Kill();
    }
}

} // namespace
} // namespace velkit
