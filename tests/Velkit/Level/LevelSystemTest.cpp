/*
 * Follows the player's progress from level to level: wins, replays, star gates, rotating and
 * backup levels, remote payloads, and saves that are restored or damaged. Most tests launch at a
 * level index, win or choose levels, and then compare the active level with the counters and the
 * saved values. Two numberings run side by side: LevelId is an index from 0, and the LevelUId of a
 * predefined level is one higher in these lists. Other tests use LevelCatalogue and RowForLevel
 * directly.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/Level/LevelTable.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/StarSystem/StarLevelRemoteData.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "support/LevelLoopTest.h"

#include <utility>
#include <vector>

namespace velkit {

namespace {

class LevelSystemTest : public LevelLoopTest {
protected:
    static int ActiveId() { return Levels().ActiveLevelInfo().LevelId; }
    static int ActiveUid() { return Levels().ActiveLevelData().LevelUId; }
    static int TotalStars() { return Levels().StarMode().TotalStars(); }
    // Picks a level as the main menu does, which makes an already won level a replay.
    static void Choose(int levelIndex) {
        Levels().LoadCustomLevel({.LevelId = levelIndex, .context = CustomLevelContext::MainMenu});
    }
};

TEST_F(LevelSystemTest, AWinPaysAndMovesOnAndIsKept) {
    LaunchAt(6);
    const int coins = Coins();
    Win(2);
    EXPECT_EQ(Coins(), coins + Levels().CoinsOnLevelComplete());
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 6);
    EXPECT_EQ(Levels().CompletedLevelInfo().LevelId, 7);
    EXPECT_EQ(Levels().StarMode().LastLevelStars(), 2);

    // Progress is written at the end of a frame, so one has to pass before the second launch reads
    // it back.
    Game.Step();
    Launch();
    EXPECT_EQ(ActiveUid(), 8);
    // Six levels at the default three stars make 18, and the win above adds 2.
    EXPECT_EQ(TotalStars(), 20);
    EXPECT_EQ(Levels().StarProgression().GetLevelStars(6), 2);
    EXPECT_TRUE(
        Game.Get("StarsInLevelProgress").AsString().ends_with(R"({"LevelID":6,"LevelUID":7,"StarsEarned":2}])"));
}

TEST_F(LevelSystemTest, RotatingLevelsFollowThePredefinedOnes) {
    LaunchAt(23);
    EXPECT_FALSE(Levels().IsRolodexLevel());
    // Index 23 is the last predefined level. The first win leads to 101, and the fifth comes round
    // to 101 again after 104.
    for (const int uid : {101, 102, 103, 104, 101}) {
        Win();
        EXPECT_EQ(ActiveUid(), uid);
        EXPECT_TRUE(Levels().ActiveLevelInfo().IsRolodexLevel);
    }
    // The counter of predefined levels stops at 24 while the rotating ones go on.
    EXPECT_EQ(Game.Get("PreDefinedLevel"), Json(24));
    EXPECT_EQ(Levels().GetLevelDataByIndex(22).LevelUId, 23) << "a level that was won keeps its own record";
}

TEST_F(LevelSystemTest, ReadsALevelOnlyWhenItIsNeeded) {
    Game.ExpectError("levels/main/missing.json");
    // Replaces the entry at index 7 with one whose file does not exist, so that any attempt to
    // read it shows up in the log.
    Lists.PreDefinedLevels[7] = {"missing", 8, 8, LevelDifficultyType::Hard};
    LaunchAt(6);
    // The jump passes over index 7 without reading it, and the difficulty below comes from the
    // list entry and not from the level's file.
    Levels().JumptoLevel(8, 3);
    EXPECT_EQ(Levels().GetLevelDifficulty(7), LevelDifficultyType::Hard);
    EXPECT_FALSE(Logged.Has("missing.json"));
    Levels().GetLevelDataByIndex(7);
    EXPECT_TRUE(Logged.Has("missing.json"));
}

// Over months of play in one run of the game, only the last few levels' records stay in memory.
TEST_F(LevelSystemTest, TheCatalogueKeepsOnlyTheRecordsOfTheLastLevelsLoaded) {
    Launch();
    LevelCatalogue catalogue("main");
    const std::vector<LevelEntry>& levels = catalogue.Lists().PreDefinedLevels;
    // The list must be well over the limit, or no record would be let go and the count below would
    // prove nothing.
    ASSERT_GT(levels.size(), 2 * LevelCatalogue::KeptRecords);
    for (const LevelEntry& level : levels) {
        EXPECT_EQ(catalogue.Load(level).LevelUId, level.LevelUId);
    }
    EXPECT_EQ(catalogue.KeptRecordCount(), LevelCatalogue::KeptRecords);
    // One let go is read again; one kept is the same record.
    EXPECT_EQ(catalogue.Load(levels.front()).LevelUId, levels.front().LevelUId);
    const BaseLevelData& last = catalogue.Load(levels.back());
    // The same address shows that the kept record was handed out and not read anew. The reference
    // is compared only across a load of the same level, which pushes nothing out.
    EXPECT_EQ(&catalogue.Load(levels.back()), &last);
    EXPECT_EQ(catalogue.KeptRecordCount(), LevelCatalogue::KeptRecords);
}

TEST_F(LevelSystemTest, RefusesACatalogueThatCouldRunOut) {
    Game.ExpectError("cannot be played");
    // Without rotating levels there is nothing to play after the last predefined one, so the
    // launch fails as a whole, and so does building the catalogue alone.
    Lists.RotatingLevels.clear();
    EXPECT_ANY_THROW(Launch());
    EXPECT_THROW(LevelCatalogue("main"), AssetError);
}

TEST_F(LevelSystemTest, ABackupLevelReplacesAPredefinedOne) {
    LaunchAt(5);
    // LevelId counts from 1 here. The UId 5 belongs to a predefined level, so both entries naming
    // it are passed over: level 7 takes the next entry, 9001, and level 8 keeps its own UId.
    Remote(
        "LevelData_System",
        R"({"ReplaceableLevelsInfo": [{"LevelId": 7, "LevelUId": 5}, {"LevelId": 7, "LevelUId": 9001}, {"LevelId": 8, "LevelUId": 5}]})");
    Win();
    EXPECT_EQ(ActiveUid(), 9001);
    // A backup level has no place in the predefined list, hence -1.
    EXPECT_EQ(Levels().ActiveLevelPosition(), -1);
    Win();
    EXPECT_EQ(ActiveUid(), 8);
}

TEST_F(LevelSystemTest, TakesThePlayerHomeAtTheSetLevels) {
    Game.Configure("LevelModeData", R"({"LevelToForceStartGame": 3, "LevelToForceTakeHome": 5})");
    LaunchAt(6);
    for (int level = 0; level <= 15; ++level) {
        Levels().JumptoLevel(level, 3);
        // The start level counts once, at 3, so 6, 9 and 12 are not included. The other setting
        // repeats at each multiple of 5, except that level 0 does not count as one.
        EXPECT_EQ(Levels().IsForceTakeHomeLevel(), level == 3 || level == 5 || level == 10 || level == 15) << level;
    }
    // A setting of 0 turns the repetition off and must not be used as a divisor. The active level
    // is still 15, which counted a moment ago.
    Remote("Level_System", R"({"LevelToForceTakeHome": 0})");
    EXPECT_FALSE(Levels().IsForceTakeHomeLevel());
}

TEST_F(LevelSystemTest, OnlyAnImprovementAddsStarsAndAReplayDoesNotAdvance) {
    LaunchAt(6, 1);
    // Six levels at one star make 6. Raising level index 2 from one star to three adds the
    // difference of 2, and the weaker result after it takes nothing away.
    for (const auto& [stars, total] : {std::pair{1, 6}, {3, 8}, {2, 8}}) {
        Choose(2);
        EXPECT_TRUE(Levels().ActiveLevelInfo().IsReplay);
        EXPECT_EQ(ActiveUid(), 3);
        Win(stars);
        EXPECT_EQ(TotalStars(), total);
        EXPECT_EQ(ActiveId(), 6);
        EXPECT_EQ(Levels().MaxUnlockedLevel(), 6);
    }
    Win(0);
    // A win with no stars left is still recorded with one.
    EXPECT_EQ(Levels().StarProgression().GetLevelStars(6), 1);
}

TEST_F(LevelSystemTest, AShutGateSendsThePlayerBackUntilTheStarsSuffice) {
    LaunchAt(9, 1);
    Win(3);
    // Level index 9 is won, but the gate behind it stays shut, so the highest unlocked level does
    // not move and the player gets index 8 to replay.
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 9);
    EXPECT_EQ(ActiveId(), 8);

    Choose(4);
    Win(3);
    EXPECT_EQ(ActiveId(), 5) << "the search looks ahead first";
    Game.Step();
    Launch();
    EXPECT_EQ(ActiveId(), 8) << "a launch takes the latest level that lacks stars";

    // Eight levels still have one star each, indexes 0 to 3 and 5 to 8, so eight replays are the
    // most that can add stars. The bound also ends the loop if the gate never opens.
    for (int replays = 0; replays < 8 && Levels().MaxUnlockedLevel() == 9; ++replays) {
        Win(3);
    }
    // Index 9 was won before, so the open gate leads straight to index 10.
    EXPECT_EQ(ActiveId(), 10);
    EXPECT_EQ(ActiveUid(), 11);
}

TEST_F(LevelSystemTest, APayloadDuringALevelDoesNotChangeWhichLevelIsWon) {
    Game.ExpectError("The remote payload of Level_System was ignored");
    LaunchAt(6, 1);
    Choose(2);
    Session().LoadGame();
    Remote("Level_System", R"({"LevelStarDeductionRate": [{"LevelId": 1, "DeductionRate": 2}]})");
    Session().LevelComplete();
    // The stars go to the replayed level, index 2, and not to index 6, the furthest one reached.
    EXPECT_EQ(Levels().StarProgression().GetLevelStars(2), 3);
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 6);

    // From the next level on a wrong move costs two stars, and one that cannot be paid for costs none.
    Win(1);
    // One wrong move takes 3 stars down to 1. A second would need 2 and is not charged.
    EXPECT_EQ(Levels().StarMode().StarSystem().RemainingStars(), 1);

    // An empty rate table spoils the whole payload, so the coins that came with it are not applied
    // either.
    Remote("Level_System", R"({"LevelStarDeductionRate": [], "CoinsOnLevelComplete": 999})");
    EXPECT_NE(Levels().CoinsOnLevelComplete(), 999);
    // A win that took coins is refused too.
    const int coins = Levels().CoinsOnLevelComplete();
    Remote("Level_System", R"({"CoinsOnLevelComplete": -1})");
    EXPECT_EQ(Levels().CoinsOnLevelComplete(), coins);
}

TEST_F(LevelSystemTest, SwitchesToAnotherCatalogueWithItsOwnCounters) {
    // The same folder under a second id, counted in two variables that the saga does not use.
    Game.Configure("LevelSystem", R"({"Catalogues": [
        {"CatalogueID": "main", "CurrentLevelKey": "CurrentLevel", "PreDefinedLevelKey": "PreDefinedLevel"},
        {"CatalogueID": "main/.", "CurrentLevelKey": "MetaProgress", "PreDefinedLevelKey": "SpecialMetaProgress"}]})");
    LaunchAt(6);
    Levels().LevelMode().UpdateCatalogue("unknown");
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 6);
    // Ids are matched without regard to case, and an unknown one leaves the current catalogue in
    // place. The second catalogue starts at 0 because its own variables were never written.
    Levels().LevelMode().UpdateCatalogue("MAIN/.");
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 0);
    Levels().LevelMode().UpdateCatalogue("main");
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 6);
}

TEST_F(LevelSystemTest, AReloadBuildsOnTheRestoredProgress) {
    LaunchAt(9, 1);
    Win(1);
    // Stands in for progress restored from elsewhere, written behind the back of the running
    // systems.
    Game.Set("CurrentLevel", 14);
    Game.Set("PreDefinedLevel", 14);
    Game.Set("StarsInLevelProgress", "");
    // The systems have to drop what they hold before the reload, or the stars of index 9 would
    // outlive the emptied save.
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Systems().Reload();
    EXPECT_EQ(ActiveUid(), 15);
    EXPECT_FALSE(Levels().StarProgression().HasPlayedLevel(9));
    Win();
    // The win counts on from the restored 14, not from the level reached before the reload.
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(15));
}

TEST_F(LevelSystemTest, StartsDespiteASpoiltSave) {
    Game.ExpectError("is unreadable and was ignored");
    Preset("CurrentLevel", -4);
    Preset("PreDefinedLevel", -4);
    Preset("StarsInLevelProgress", "[{");
    Preset("MechanicsShown", "3");
    Preset("LivesCount", -9);
    Launch();
    EXPECT_EQ(ActiveUid(), 1);
    EXPECT_EQ(Lives().LivesCount(), 4);
}

TEST_F(LevelSystemTest, ALevelSavedTwiceKeepsItsBestStars) {
    Preset("CurrentLevel", 3);
    Preset("PreDefinedLevel", 3);
    Preset("TotalStars", 6);
    // Index 0 has its better result second and index 1 has it first, so neither keeping the first
    // entry nor keeping the last would pass.
    Preset("StarsInLevelProgress",
           R"([{"LevelID":0,"LevelUID":1,"StarsEarned":1},{"LevelID":1,"LevelUID":2,"StarsEarned":3},
        {"LevelID":0,"LevelUID":1,"StarsEarned":3},{"LevelID":2,"LevelUID":3,"StarsEarned":2},
        {"LevelID":1,"LevelUID":2,"StarsEarned":1}])");
    Launch();
    for (const auto& [level, stars] : {std::pair{0, 3}, {1, 3}, {2, 2}}) {
        EXPECT_EQ(Levels().StarProgression().GetLevelStars(level), stars) << level;
    }
    Choose(0);
    Win(3);
    // The saved total of 6 also stays as it is, although the best results add up to 8.
    EXPECT_EQ(TotalStars(), 6) << "a result already held adds nothing";
}

TEST(LevelTable, TheLastRowAlsoCoversTheLevelsBeforeTheFirst) {
    const std::vector<LevelStarDeductionData> table{{5, 1}, {20, 2}, {50, 3}};
    // The index counts from 0 and the table from 1: index 18 is level 19 and still under the row
    // for 5, index 19 is level 20 and starts the next row. Index 3 is level 4, before the first
    // row, and gets the last one.
    for (const auto& [index, rate] : {std::pair{3, 3}, {4, 1}, {18, 1}, {19, 2}, {48, 2}, {49, 3}}) {
        EXPECT_EQ(RowForLevel(table, index).DeductionRate, rate) << index;
    }
}

} // namespace

} // namespace velkit
