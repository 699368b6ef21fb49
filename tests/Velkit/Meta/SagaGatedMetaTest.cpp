/*
 * Covers the map whose gates also ask for stars: zones, refused remote gate tables, and the
 * opening of a gate. Winning a zone's last level advances the saved gate number and empties the
 * star total at once, while the map catches up when the player comes home. The later tests
 * therefore keep playing before that visit and check that nothing is lost or counted twice.
 */
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "support/HomeTest.h"

namespace velkit {
namespace {

using SagaGatedMetaTest = HomeTest;

TEST_F(SagaGatedMetaTest, ZonesRepeatPastTheLastGateAtMultiplesOfItsWidth) {
    ArriveWith({3, 3, 3, 3, 3, 3});
    Remote("SagaMeta_System",
           R"({"LevelsToShowAhead": 3, "GatesData": [{"Level": 10, "Stars": 20}, {"Level": 25, "Stars": 45}]})");

    // Each zone is first level, last level, stars, width. Beyond gate 25 the width of 15 and the
    // 45 stars repeat: 25 / 15 = 1 gives 16 to 30, and 30 / 15 = 2 gives 31 to 45.
    const std::pair<int, std::array<int, 4>> cases[] = {
        {9, {1, 10, 20, 10}}, {10, {11, 25, 45, 15}}, {25, {16, 30, 45, 15}}, {30, {31, 45, 45, 15}}};
    for (const auto& [level, expected] : cases) {
        const SagaZoneData zone = Saga().GetCurrentZoneData(level);
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array{zone.StartLevel, zone.EndLevel, zone.StarsRequired, zone.TotalLevels}), expected);
    }

    std::string cells;
    for (const auto& cell : Saga().ZoneButtonsData()) {
        cells += cell.ButtonData.IsGate ? "gate " : fmt::format("{} ", cell.ButtonData.Level);
    }
    EXPECT_EQ(cells, "0 1 2 3 4 5 6 7 8 9 gate 10 11 ");
}

TEST_F(SagaGatedMetaTest, AnUnplayablePayloadKeepsThePreviousGates) {
    Game.ExpectError("The remote payload of SagaMeta_System was ignored");
    ArriveWith({3, 3, 3, 3, 3, 3});
    const std::size_t cells = Saga().ZoneButtonsData().size();
    // Among these, a lone gate has no second one to take a width from, and two gates on level 8
    // enclose nothing. Asking 7 stars for levels 9 and 10 is too much, as two wins at three stars
    // bring 6.
    for (const char* payload : {
             R"({"GatesData": []})",
             R"({"GatesData": [{"Level": 8, "Stars": 1}]})",
             R"({"GatesData": [{"Level": 8, "Stars": 1}, {"Level": 8, "Stars": 0}]})",
             R"({"GatesData": [{"Level": 8, "Stars": 1}, {"Level": 10, "Stars": 7}]})",
             R"({"LevelsToShowAhead": 0})",
         }) {
        Remote("SagaMeta_System", payload);
        // 10 is the end under the gates in force before; an accepted table from this list would
        // have moved it to 8.
        EXPECT_EQ(Saga().ZoneData().EndLevel, 10) << payload;
        EXPECT_EQ(Saga().ZoneButtonsData().size(), cells) << payload;
    }
}

TEST_F(SagaGatedMetaTest, AGateOpensOnlyAtTheZonesEndAndTakesEveryStar) {
    ArriveWith({3, 3, 3, 3, 3, 3, 3, 2});
    Win();
    EXPECT_FALSE(Saga().CanUpdateMeta());
    // Button states take levels from 0: level 7 was won with two stars and counts as incomplete,
    // level 8 has three, 9 is next, and 10 lies behind the gate.
    EXPECT_EQ(Saga().GetButtonState(7), MetaSagaButtonState::InComplete);
    EXPECT_EQ(Saga().GetButtonState(8), MetaSagaButtonState::Completed);
    EXPECT_EQ(Saga().GetButtonState(9), MetaSagaButtonState::Active);
    EXPECT_EQ(Saga().GetButtonState(10), MetaSagaButtonState::Locked);

    Win();
    EXPECT_TRUE(Saga().CanUpdateMeta());
    EXPECT_EQ(Game.Get("CurrentGateId"), Json(1));
    // All 29 stars are gone, 23 from the arrival and 3 from each win, with no remainder carried
    // over.
    EXPECT_EQ(Game.Get("TotalStars"), Json(0));
}

TEST_F(SagaGatedMetaTest, APlayerWhoPlaysOnBeforeTheOpeningKeepsWhatTheyWin) {
    ArriveWith(std::vector(9, 3));
    Win();
    Win(2);
    Win();
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 12);
    EXPECT_EQ(Game.Get("CurrentGateId"), Json(1));
    // Only the two wins past the gate count, 2 + 3; the ten levels before it were paid in.
    EXPECT_EQ(Game.Get("TotalStars"), Json(5));

    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 13);
    // The opening clears the stars of the old zone, up to level 9, and must spare level 10, won
    // before the map caught up.
    EXPECT_EQ(Levels().StarProgression().GetLevelStars(10), 2);
    EXPECT_FALSE(Levels().StarProgression().HasPlayedLevel(9));
}

TEST_F(SagaGatedMetaTest, TwoGatesPassedWithoutGoingHomeAreEachCountedOnce) {
    ArriveWith(std::vector(9, 3));
    for (int win = 0; win < 12; ++win) {
        Win();
    }
    // Nine levels and twelve wins make 21. With two gates passed, the 3 remaining stars are those
    // of the last win alone.
    EXPECT_EQ(Game.Get("CurrentGateId"), Json(2));
    EXPECT_EQ(Game.Get("TotalStars"), Json(3));

    ComeHome();
    UntilSettled();
    EXPECT_EQ(RaisedLevel(), 22);
}

} // namespace
} // namespace velkit
