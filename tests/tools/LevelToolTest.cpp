/*
 * Tests the level checker on the shipped catalogues, on small faulty records and on a campaign
 * with one file overridden, then holds generated levels to the same checker. The small records are
 * built on a board of 8 by 8 cells, and a fault is recognised by a piece of its message. The
 * generator tests lean on CheckLevel, so they tell little while the checker's own tests fail.
 */
#include "levels/Check.h"
#include "levels/Generator.h"
#include "levels/LevelFile.h"
#include "support/LevelBuilder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace levels;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

LevelBuilder Board() {
    return {8, 8};
}

// Changes its own copy, so one sound record can serve many cases. Being a plain function pointer,
// the change must be a lambda that captures nothing.
QuivarnLevelData Changed(QuivarnLevelData level, void (*change)(QuivarnLevelData&)) {
    change(level);
    return level;
}

// The engine that carries the override lives until the check has returned. A caller's copyOf runs
// before that engine exists, so it reads its level without the override.
Faults CheckWith(const std::string& file, const std::string& changes) {
    const Engine engine({.AssetOverrides = {{fmt::format("levels/main/{}.json", file), changes}}});
    return CheckCatalogue(MainFolder);
}

TEST(LevelCheck, PassesBothShippedCatalogues) {
    for (const std::string& folder : {MainFolder, GentleFolder}) {
        EXPECT_THAT(CheckCatalogue(folder), IsEmpty());
        // A catalogue with no entries could pass without a fault, so the count is held too.
        EXPECT_EQ(AllEntries(ReadLists(folder)).size(), 370u);
    }
}

TEST(LevelCheck, NamesTheFaultOfARecord) {
    const QuivarnLevelData one = Board().Arrow({{1, 2}, {0, 2}});
    const QuivarnLevelData tunnel = Board().Arrow({{1, 2}, {0, 2}}).Tunnel({{3, 2}, {4, 2}, {4, 3}}, 1);
    const QuivarnLevelData twin = Board().Twin({{1, 0}, {0, 0}}, {{1, 1}, {0, 1}});
    // The second arrow stands in the bomb's way, so the bomb leaves on the second move at best. A
    // fuse of 3 has one to spare and is sound; a fuse of 2 is among the faults below.
    const auto bomb = [](int fuse) { return Board().Bomb({{1, 0}, {0, 0}}, fuse).Arrow({{4, 0}, {3, 0}}).Record(); };
    for (const QuivarnLevelData& sound : {one, tunnel, twin, bomb(3)}) {
        EXPECT_THAT(CheckLevel(sound), IsEmpty());
    }

    const std::pair<QuivarnLevelData, const char*> cases[] = {
        {Board(), "no arrow"},
        {Changed(one, [](auto& level) { level.XSize = 0; }), "a side of the board"},
        {Changed(one, [](auto& level) { level.Arrows[0].Indices = {3}; }), "fewer than two"},
        {Changed(one,
                 [](auto& level) {
                     // The 64 cells are numbered from 0, so 63 is the last and 64 the first beyond
                     // the board.
                     level.Arrows[0].Indices = {64, 63};
                 }),
         "off the board"},
        {Changed(one,
                 [](auto& level) {
                     // Cell 7 ends one row and 8 begins the next: neighbours by number, but not on
                     // the board.
                     level.Arrows[0].Indices = {8, 7};
                 }),
         "not adjacent"},
        {Changed(one, [](auto& level) { level.Arrows[0].Direction = ArrowDirection::Up; }), "Direction"},
        {Board().Arrow({{1, 0}, {0, 0}}).Arrow({{0, 1}, {0, 0}}), "arrow 1 lies on cell 0"},
        {Changed(twin, [](auto& level) { level.Arrows[0].Mechanic.RelatedArrows.clear(); }), "exactly one related"},
        {Board().Bidirectional({{0, 0}, {1, 0}}, {{3, 0}, {2, 0}}), "share their tail"},
        {Changed(tunnel, [](auto& level) { level.GridObjects[0].Rotation += 90; }), "Rotation"},
        {Changed(tunnel, [](auto& level) { level.GridObjects[0].DependentArrows = 2; }), "but 1 point into it"},
        {Board().Arrow({{1, 0}, {0, 0}}).Tunnel({{3, 0}, {4, 0}, {5, 0}}, 1), "neither an elbow nor a U"},
        {Board()
             .Arrow({{3, 0}, {2, 0}})
             .Tunnel({{5, 0}, {6, 0}, {6, 1}, {5, 1}}, 1)
             .Tunnel({{1, 1}, {0, 1}, {0, 0}, {1, 0}}, 1),
         "ring"},
        {Board().Arrow({{1, 0}, {0, 0}}).Arrow({{3, 0}, {4, 0}}), "2 arrows can never leave"},
        {bomb(2), "needs 3 to have one to spare"},
    };
    for (const auto& [level, fault] : cases) {
        // One change may break several rules, so further faults beside the expected one are
        // allowed.
        EXPECT_THAT(CheckLevel(level), Contains(HasSubstr(fault)));
    }
}

TEST(LevelCheck, NamesTheLevelThatBreaksTheCampaign) {
    const auto copyOf = [](const char* file) { return ToJson(ReadLevel(MainFolder, {file})).Dump(); };
    EXPECT_THAT(CheckWith("002", R"({"XSize": "wide"})"), Contains(HasSubstr("main/002: ")));
    EXPECT_THAT(CheckWith("backup001", copyOf("012")), Contains(HasSubstr("main/backup001: it uses TwinArrows")));
    // One copied level breaks two rules: its board now appears twice, and it is too easy for the
    // place of 020.
    EXPECT_THAT(CheckWith("020", copyOf("003")),
                testing::IsSupersetOf({HasSubstr("main/020: another level has the same"),
                                       HasSubstr("main/020: it is SuperHard, but no harder")}));
}

TEST(LevelGenerator, MakesTheSameSoundLevelFromTheSameRecipe) {
    const Recipe recipe{
        .Shape = Silhouette("cat").WithCells(600), .Arrows = 80, .Choices = 4, .Mechanics = {2, 2, 2, 2, 2}, .Seed = 5};
    // The same recipe is generated again at the end and compared with this level, so a mismatch
    // there can come from the generator or from the text format.
    const QuivarnLevelData level = Generate(recipe);
    EXPECT_THAT(CheckLevel(level), IsEmpty());
    EXPECT_GE(Coverage(level), LeastCoverage);
    for (const MechanicTypes mechanic : Mechanics) {
        EXPECT_GT(MechanicCounts::Of(level)[mechanic], 0) << NameOf(mechanic);
    }
    // Read back from its compact text, which must have lost nothing.
    EXPECT_EQ(ToJson(FromJson<QuivarnLevelData>(Json::Parse(ToText(Generate(recipe))))), ToJson(level));
}

TEST(LevelGenerator, MendsTheRandomAllocatorsWork) {
    const LogCapture quiet;
    for (int seed = 1; seed <= 5; ++seed) {
        const QuivarnLevelData level = Scatter(Silhouette("plain/square").WithCells(200), 3, 10, seed);
        EXPECT_THAT(CheckLevel(level), IsEmpty());
        // A scattered level is held to a fixed share of the board here, not to the LeastCoverage
        // asked of Generate.
        EXPECT_GT(Coverage(level), 0.3f);
    }
}

} // namespace
