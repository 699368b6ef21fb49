#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelRepairs.h"
#include "engine/core/Files.h"
#include "game/board/BoardTest.h"
#include "levels/Dependencies.h"
#include "levels/LevelFile.h"

#include <numeric>

using namespace levels;

namespace {

constexpr int Shards = 24;

/// Plays shipped levels on the real board.
class CampaignTest : public BoardTest {
protected:
    /// Launches a game whose second level is the given file, and opens it. No screen announces it.
    void Open(const std::string& file) {
        LevelLists lists = ReadLists(MainFolder);
        lists.PreDefinedLevels = {{"001", 1, 1}, {file, 2, 2}};
        Game.Options.AssetOverrides = {{"levels/main/catalogue.json", ToJson(lists).Dump()}};
        Preset("CurrentLevel", 1);
        Preset("PreDefinedLevel", 1);
        Game.IsRunning() ? Game.Relaunch() : Game.Launch();
        Game.UntilBoardReady();
    }

    /// Sends every arrow off, bombs first and then in a random order, and expects the tool's model of the board to
    /// agree with the real one at each move.
    void Clear(const QuivarnLevelData& level) {
        const Dependencies model(level);
        const Ids ids = ArrowIds();
        ASSERT_EQ(std::ssize(ids), model.ArrowCount());
        const Ids urgent = model.ShortestOrderTo(BombsByFuse(level));
        std::vector<bool> isGone(ids.size());
        for (std::size_t move = 0; move < ids.size(); ++move) {
            Ids free;
            for (int arrow = 0; arrow < model.ArrowCount(); ++arrow) {
                if (isGone[arrow]) {
                    continue;
                }
                const bool isFree =
                    std::ranges::all_of(model.BlockersOf(arrow), [&](int other) { return isGone[other]; });
                ASSERT_EQ(Arrows().GetBaseArrow(ids[arrow])->CanExit(), isFree)
                    << "arrow " << arrow << ", move " << move;
                if (isFree) {
                    free.push_back(arrow);
                }
            }
            ASSERT_FALSE(free.empty()) << "a dead end at move " << move;
            const int arrow = move < urgent.size() ? urgent[move] : free[Rng().Range(0, static_cast<int>(free.size()))];
            ASSERT_TRUE(Arrows().TryExitingArrow(ids[arrow], /*smartCheck=*/false));
            ASSERT_FALSE(UIBlockerHandler::HasTag(UIBlockerTag::BombBlast));
            isGone[arrow] = true;
        }
    }

    void ExpectCleanWin() {
        Game.Until([] { return LevelsWon() == 2; }, "the win");
        EXPECT_EQ(StarsLeft(), 3);
    }
};

class CampaignShardTest : public CampaignTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignShardTest, EveryLevelIsClearedWithoutAWrongMove) {
    const std::vector<LevelEntry> entries = AllEntries(ReadLists(MainFolder));
    for (std::size_t i = GetParam(); i < entries.size(); i += Shards) {
        SCOPED_TRACE(entries[i].File);
        const TempFolder freshInstall;
        Game.Options.DataFolder = freshInstall.Path();
        Open(entries[i].File);
        ASSERT_NO_FATAL_FAILURE(Clear(ReadLevel(MainFolder, entries[i])));
        ExpectCleanWin();
        Game.Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignShardTest, testing::Range(0, Shards));

TEST_F(CampaignTest, ThePlayerDefusesABombThatWaitsForATunnel) {
    // The bomb points at the side of a tunnel. The arrows with the lowest ids are free, but would waste its fuse.
    Start(LevelBuilder(8, 8)
              .Arrow({{7, 7}, {6, 7}})
              .Arrow({{7, 6}, {6, 6}})
              .Arrow({{7, 5}, {6, 5}})
              .Arrow({{1, 2}, {0, 2}})
              .Bomb({{3, 1}, {3, 0}}, 3)
              .Tunnel({{3, 2}, {4, 2}, {4, 3}}, 1));
    Game.Solve();
    EXPECT_EQ(LevelsWon(), 1);
}

TEST_F(CampaignTest, ABrokenRecordIsLoggedAndCanStillBePassed) {
    Game.ExpectError("levels/main/");
    QuivarnLevelData broken =
        LevelBuilder(4, 4).Arrow({{1, 0}, {0, 0}}).Arrow({{1, 1}, {0, 1}}).Twin({{1, 2}, {0, 2}}, {{1, 3}, {0, 3}});
    broken.Arrows[1].Direction = ArrowDirection::Up;
    broken.Arrows[2].Mechanic.RelatedArrows.clear();
    broken.Arrows.push_back(broken.Arrows[0]);
    // A fuse that has burnt out would lose the level at once, and a golden arrow would take coins.
    QuivarnLevelData counts = LevelBuilder(4, 4).Bomb({{3, 0}, {2, 0}}, -8).Golden({{3, 1}, {2, 1}}, -100);
    broken.Arrows.insert(broken.Arrows.end(), counts.Arrows.begin(), counts.Arrows.end());
    Start(broken, LevelBuilder(0, 0));
    EXPECT_EQ(Logged.Count("levels/main/001.json: an arrow"), 5);
    EXPECT_TRUE(Logged.Has("an arrow is a bomb with no move left on its fuse"));
    EXPECT_TRUE(Logged.Has("an arrow is a golden arrow that would take coins"));
    // Told as data too, for the tools that judge damaged levels.
    EXPECT_EQ(LevelRepairCount(LevelRepair::PieceLeftOut), 5);
    EXPECT_EQ(LevelRepairCount(LevelRepair::StandIn), 0);
    Game.Play(2);
    EXPECT_EQ(LevelsWon(), 2);
    EXPECT_TRUE(Logged.Has("levels/main/002.json: there is no arrow"));
    // Once for each time the record is read.
    EXPECT_EQ(LevelRepairCount(LevelRepair::StandIn), Logged.Count("there is no arrow"));
}

TEST_F(CampaignTest, ABoardOfNoPlayableSizeIsLoggedAndCanStillBePassed) {
    Game.ExpectError("levels/main/");
    // Each way off to the right would cross a hundred thousand cells, on every check of every arrow.
    QuivarnLevelData wide = LevelBuilder(4, 4).Arrow({{1, 0}, {0, 0}}).Arrow({{3, 0}, {2, 0}});
    wide.XSize = 100'000;
    Start(wide, LevelBuilder(0, 0));
    EXPECT_TRUE(Logged.Has("levels/main/001.json: the board has a side that no board can have (100000 by 4)"));
    EXPECT_EQ(LevelRepairCount(LevelRepair::PieceLeftOut), 1);
    EXPECT_EQ(LevelRepairCount(LevelRepair::StandIn), 1);
    ASSERT_EQ(Game.Arrows().size(), 1u);
    Game.Play(2);
    EXPECT_EQ(LevelsWon(), 2);
}

TEST_F(CampaignTest, AnUnreadableRecordNeitherStopsTheLaunchNorTheNextLevel) {
    Game.ExpectError("levels/main/");
    Game.Options.AssetOverrides = {{"levels/main/001.json", R"({"XSize": "wide"})"},
                                   {"levels/main/002.json", R"({"Arows": []})"}};
    Game.Launch();
    Game.Play(3);
    EXPECT_EQ(LevelsWon(), 3);
    EXPECT_EQ(Logged.Count("A level cannot be read"), 2);
}

/// The level settings may name a catalogue whose lists are broken, at launch or while a level is played: the game
/// stays with the one it can read.
TEST_F(CampaignTest, ACatalogueThatCannotBeReadIsNotSwitchedTo) {
    Game.ExpectError("The level catalogue Catalogue_2 cannot be played");
    Game.Options.AssetOverrides = {
        {"levels/gentle/catalogue.json", R"({"GameType": "Quivarn", "PreDefinedLevels": 7})"}};
    Game.Configure("LevelModeData", R"({"CatalogueID": "Catalogue_2"})");
    Game.Launch();
    Game.Play(1);
    EXPECT_EQ(Systems().LevelSystem().LevelMode().DataSystem().CatalogueID(), "Catalogue_1");

    Game.Options.AssetOverrides = {{"levels/gentle/catalogue.json", "-0.0"}};
    Game.Configure("LevelModeData", "{}");
    Game.Relaunch();
    Game.ReachBoard();
    Game.Remote("Level_System", R"({"CatalogueID": "Catalogue_2"})");
    Game.Play(2);
    EXPECT_EQ(LevelsWon(), 3);
    EXPECT_EQ(Systems().LevelSystem().LevelMode().DataSystem().CatalogueID(), "Catalogue_1");
    EXPECT_EQ(Logged.Count("The level catalogue Catalogue_2 cannot be played"), 2);
}

/// A level or a catalogue longer than any real one is damaged: the game leaves it unread, as it does one that does not
/// parse, rather than spend seconds and gigabytes reading it. A valid text made long would otherwise be played.
TEST_F(CampaignTest, ALevelFileLongerThanAnyRealOneIsLeftUnreadAndPlayedAsDamaged) {
    // The unread level, the stand-in board played in its place and the unread catalogue are each logged as errors.
    Game.ExpectError("levels/main/001.json");
    Game.ExpectError("catalogue.json is longer than 8 MB");
    const std::string longest(Files::LongestSettingsBytes - 2, ' ');
    Game.Options.AssetOverrides = {{"levels/main/001.json", "{}" + longest + " "},
                                   {"levels/main/002.json", "{}" + longest}};
    Game.Launch();
    Game.Play(2);
    EXPECT_EQ(LevelsWon(), 2);
    EXPECT_EQ(Logged.Count("A level cannot be read: levels/main/001.json is longer than 8 MB"), 1);
    EXPECT_FALSE(Logged.Has("levels/main/002.json is longer"));
    EXPECT_EQ(LevelRepairCount(LevelRepair::StandIn), 1);

    Game.Options.AssetOverrides = {{"levels/gentle/catalogue.json", "{}" + longest + " "}};
    Game.Configure("LevelModeData", R"({"CatalogueID": "Catalogue_2"})");
    Game.Relaunch();
    Game.Play(1);
    EXPECT_EQ(Systems().LevelSystem().LevelMode().DataSystem().CatalogueID(), "Catalogue_1");
    EXPECT_TRUE(Logged.Has("The level catalogue Catalogue_2 cannot be played: levels/gentle/catalogue.json is longer"));
}

/// Without the first catalogue, on which it falls back, the build has no level to play: the game stops at start, and
/// says so as data as well as in its log.
TEST_F(CampaignTest, AFirstCatalogueThatCannotBePlayedStopsTheStartAndIsCountedAsRefused) {
    Game.ExpectError("cannot be played");
    Json otherGame = Json::Parse(ToText(ReadLists(MainFolder)));
    otherGame["GameType"] = 0;
    for (const std::string& lists : {std::string("-0.0"), otherGame.Dump()}) {
        Game.Options.AssetOverrides = {{"levels/main/catalogue.json", lists}};
        EXPECT_THROW(Game.IsRunning() ? Game.Relaunch() : Game.Launch(), drive::DriveError) << lists;
        EXPECT_EQ(LevelRepairCount(LevelRepair::FirstCatalogueRefused), 1) << lists;
    }
    Game.Options.AssetOverrides.clear();
    Game.Relaunch();
    EXPECT_EQ(LevelRepairCount(LevelRepair::FirstCatalogueRefused), 0);
}

TEST_F(CampaignTest, TheSecondCatalogueHasTheSameRecordsOnAGentlerCurve) {
    const auto effortsOf = [](const std::string& folder) {
        std::vector<double> efforts;
        for (const LevelEntry& entry : ReadLists(folder).PreDefinedLevels) {
            efforts.push_back(Dependencies(ReadLevel(folder, entry)).Effort());
        }
        return efforts;
    };
    const std::vector<double> main = effortsOf(MainFolder);
    const std::vector<double> gentle = effortsOf(GentleFolder);
    EXPECT_TRUE(std::ranges::is_permutation(main, gentle));
    for (const int played : {30, 60, 100, 200}) {
        EXPECT_LT(std::reduce(gentle.begin(), gentle.begin() + played),
                  std::reduce(main.begin(), main.begin() + played));
    }

    Game.Configure("LevelModeData", R"({"CatalogueID": "Catalogue_2"})");
    Game.Launch();
    Game.Play(1);
    EXPECT_EQ(Systems().LevelSystem().GetCatalogueID(), "catalogue_2");
}

} // namespace
