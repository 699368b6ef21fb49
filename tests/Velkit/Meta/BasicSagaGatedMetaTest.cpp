/*
 * Covers the level map whose gates depend on levels alone: how zones are computed, which cells the
 * list holds, where the map rests, and how a won zone gives way to the next. The tests configure
 * the gates, arrive home, and read the list as a string such as "8 9 gate 10". Levels in the list
 * and in the zone lookup count from 0, whereas zone bounds, node names and the raised level count
 * from 1. When a gate opens, the list covers both zones until the scroll animation reports its
 * start.
 */
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaView.h"
#include "engine/ui/scroll/RecyclingList.h"
#include "support/MetaVariantTest.h"

namespace velkit {
namespace {

class BasicSagaGatedMetaTest : public MetaVariantTest {
protected:
    // The configuration has to be set before arriving, since the arrival builds the map from it.
    // Gates is a JSON array pasted in as text; doubled braces are literal ones for fmt.
    void ArriveWithGates(std::string_view gates, int levelsWon) {
        Game.Configure("BasicSagaGatedMeta",
                       fmt::format(R"({{"LevelsToShowAhead": 4, "LevelsToShowBehind": 3, "Gates": {}}})", gates));
        ArriveIn("BasicSagaGated", levelsWon);
    }

    static BasicSagaGatedMetaSystem& Meta() { return *BasicSagaGatedMetaSystem::Active(); }

    // Needs a finished arrival: at(0) throws if no such view exists, and the reference cast throws
    // if the node is not a RecyclingList.
    static const ui::RecyclingList& Map() {
        return dynamic_cast<const ui::RecyclingList&>(
            *Node::Root().FindAllInChildren<BasicSagaGatedMetaView>().at(0)->GetNode().FindDescendant("Map"));
    }

    /// The listed levels as the player reads them, and the gate.
    static std::string Cells() {
        std::string cells;
        for (const auto& cell : Meta().ZoneButtonsData()) {
            cells += cell.ButtonData.IsGate ? "gate " : fmt::format("{} ", cell.ButtonData.Level);
        }
        return cells;
    }

    static std::string ActiveCells() {
        std::string cells;
        for (const auto& cell : Meta().ZoneButtonsData()) {
            if (!cell.ButtonData.IsGate && cell.ButtonState == MetaSagaButtonState::Active) {
                cells += fmt::format("{} ", cell.ButtonData.Level);
            }
        }
        return cells;
    }
};

TEST_F(BasicSagaGatedMetaTest, ZonesRepeatPastTheLastGateAtMultiplesOfItsWidth) {
    ArriveWithGates(R"([{"Level": 10}, {"Level": 25}, {"Level": 40}])", 7);
    // Each zone is first level, last level, width. Past the table the last width, 40 - 25 = 15,
    // repeats from multiples of 15 rather than from the last gate: level 40 gives 40 / 15 = 2, so
    // the zone is 31 to 45, and level 300 starts at 301.
    const std::pair<int, BasicSagaZoneData> cases[] = {
        {0, {1, 10, 10}},   {9, {1, 10, 10}},   {10, {11, 25, 15}}, {24, {11, 25, 15}},
        {25, {26, 40, 15}}, {40, {31, 45, 15}}, {46, {46, 60, 15}}, {300, {301, 315, 15}},
    };
    for (const auto& [level, zone] : cases) {
        EXPECT_EQ(Meta().GetCurrentZoneData(level), zone) << level;
    }
}

TEST_F(BasicSagaGatedMetaTest, TheListRunsFromLevelsBehindToTheGateAndOnIntoTheNextZone) {
    ArriveWithGates(R"([{"Level": 10}, {"Level": 25}])", 7);
    // Three levels behind 7 make the list start at 4. The four cells ahead begin with the gate
    // itself, which leaves room for 10, 11 and 12.
    EXPECT_EQ(Cells(), "4 5 6 7 8 9 gate 10 11 12 ");
    EXPECT_EQ(ActiveCells(), "4 5 6 7 ");
    EXPECT_TRUE(Meta().ZoneButtonsData().front().CanHaveFillBar) << "level 5 is not the zone's first";

    // The levels behind stop at the zone's start: level 10 would reach back to 7, but its zone
    // begins at 10.
    const std::pair<int, const char*> jumps[] = {
        {0, "0 1 2 3 4 5 6 7 8 9 gate 10 11 12 "},
        {9, "6 7 8 9 gate 10 11 12 "},
        {10, "10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 gate 25 26 27 "},
    };
    for (const auto& [level, cells] : jumps) {
        // The jump changes the progress, and the list follows through the separate update call.
        Levels().JumptoLevel(level, 3);
        Meta().UpdateVisualsForJumptoLevel();
        EXPECT_EQ(Cells(), cells) << level;
    }
    EXPECT_FALSE(Meta().ZoneButtonsData().front().CanHaveFillBar) << "the zone's first level has no road";
}

TEST_F(BasicSagaGatedMetaTest, AZonesFirstLevelsRestAboveThePlayButtonAndStayChosen) {
    const auto height = [this](std::string_view name) { return Game.SteadyPointOf(name).y; };
    // Ten wins put the player on the zone's first level, eleven on its second; both must rest at
    // the bottom of the map.
    for (const int won : {10, 11}) {
        ArriveWithGates(R"([{"Level": 10}, {"Level": 25}])", won);
        Game.Until([] { return RaisedBasicLevel() > 0; }, "a raised level");
        EXPECT_EQ(RaisedBasicLevel(), won + 1);
        // The gap is measured against the spacing of two neighbouring levels, so the limit holds
        // at any screen size.
        EXPECT_LT(height("Level11") - height("Play"), 2 * (height("Level12") - height("Level11")))
            << "empty road below the zone's first level, with " << won << " won";
        EXPECT_FALSE(Game.IsShown("CurrentLevel")) << "the way back shows at the newest level";
        // A little drag towards later levels eases back to the newest, which stays chosen.
        const float resting = Map().Offset();
        Game.Drag(Point(0.3f, 0.51f), Point(0.3f, 0.5f));
        Game.Until([&] { return Map().Offset() == resting && !Map().IsJumping(); }, "the map to ease back");
        EXPECT_FALSE(Game.IsShown("CurrentLevel")) << "with " << won << " won";
        EXPECT_EQ(RaisedBasicLevel(), won + 1);
        // Ends this game so that the next pass can arrive afresh with its own number of wins.
        Game.Kill();
    }
}

TEST_F(BasicSagaGatedMetaTest, WinningTheZonesLastLevelWaitsForTheMapToListTheNextZone) {
    ArriveWithGates(R"([{"Level": 10}, {"Level": 25}])", 8);
    Win();
    EXPECT_FALSE(Meta().ScrollAnimationData().IsGateUnlocked);
    EXPECT_EQ(Cells(), "6 7 8 9 gate 10 11 12 ");

    // This win finishes level 9, the last before the gate. The list keeps its old start at 6 and
    // grows on to 19, so the map can scroll across the gate.
    Win();
    const BasicSagaGatedScrollAnimationData& data = Meta().ScrollAnimationData();
    EXPECT_TRUE(data.CanPlayScrollAnimation);
    EXPECT_TRUE(data.IsGateUnlocked);
    EXPECT_EQ(data.LastLevelId, 9);
    EXPECT_EQ(data.ActiveLevelId, 10);
    EXPECT_EQ(Cells(), "6 7 8 9 gate 10 11 12 13 14 15 16 17 18 19 ");
    EXPECT_FALSE(Meta().CanUpdateMeta());

    Remote("SagaMeta_System", R"({"LevelsToShowAhead": 2})");
    EXPECT_EQ(Cells(), "6 7 8 9 gate 10 11 12 13 14 15 16 17 18 19 ") << "a payload took the gate away from the map";

    // Starting the animation uses up the unlocked flag and drops the old zone; the list then
    // equals the one a jump to level 10 gives.
    Meta().ScrollAnimationStarted();
    EXPECT_FALSE(Meta().ScrollAnimationData().IsGateUnlocked);
    EXPECT_EQ(Cells(), "10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 gate 25 26 27 ");
}

TEST_F(BasicSagaGatedMetaTest, ARemotePayloadKeepsTheAheadCountOfTheGameFiles) {
    Game.ExpectError("The remote payload of SagaMeta_System was ignored");
    ArriveWithGates(R"([{"Level": 10}, {"Level": 25}])", 7);
    // A well-formed 9 has no more effect than the 0 or the word below: the list keeps its four
    // cells ahead.
    Remote("SagaMeta_System", R"({"LevelsToShowAhead": 9})");
    EXPECT_EQ(Cells(), "4 5 6 7 8 9 gate 10 11 12 ");
    Remote("SagaMeta_System", R"({"LevelsToShowAhead": 0})");
    Remote("SagaMeta_System", R"({"LevelsToShowAhead": "many"})");
    EXPECT_EQ(Cells(), "4 5 6 7 8 9 gate 10 11 12 ");
}

TEST(BasicSagaGatedMetaConfigTest, AGateTableThatCannotBePlayedThroughIsRefused) {
    // One cell ahead is the default, so in the cases that omit it only the gates can be at fault.
    const auto table = [](std::vector<int> gates, int ahead = 1) {
        BasicSagaGatedMetaConfig config{.LevelsToShowAhead = ahead};
        for (const int level : gates) {
            config.Gates.push_back({level});
        }
        return config;
    };
    EXPECT_NO_THROW(table({10, 25}).Validate());
    EXPECT_THROW(table({}).Validate(), AssetError);
    EXPECT_THROW(table({10}).Validate(), AssetError) << "no zone past a single gate";
    // Equal gates would enclose a zone with no levels, and so would a first gate at 0.
    EXPECT_THROW(table({10, 10}).Validate(), AssetError);
    EXPECT_THROW(table({0, 10}).Validate(), AssetError);
    EXPECT_THROW(table({10, 25}, 0).Validate(), AssetError) << "the gate needs a cell ahead";
}

} // namespace
} // namespace velkit
