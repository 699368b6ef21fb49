#include "monkey/Monkey.h"
#include "app/Launch.h"
#include "engine/scene/Scenes.h"
#include "monkey/Census.h"
#include "monkey/Ledger.h"
#include "monkey/LongPlay.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

namespace monkey {
namespace {

using MonkeyTest = GameTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ChaosSeedTest : public GameTest, public testing::WithParamInterface<int> {};

// A failure names its seed and the command that replays it.
TEST_P(ChaosSeedTest, NothingTheMonkeyDoesKeepsThePlayerFromALevelOrTakesWhatIsTheirs) {
    Game.Options.Seed = GetParam();
    Monkey monkey(Game, {.Seed = static_cast<std::uint64_t>(GetParam()), .Minutes = 2.5, .CheckEverySeconds = 50});
    const Monkey::Summary summary = monkey.Run();
    EXPECT_GE(summary.Checks, 3);
    EXPECT_GT(summary.Launches, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosSeedTest, testing::Values(3, 17, 40, 77));

TEST_F(MonkeyTest, APurchaseRecordedTwiceIsCaughtAndReportedWithTheCommandThatReplaysIt) {
    const std::string twice = R"({"Records": [{"TransactionID": "t1", "SkuId": "coins", "Status": "RewardClaimed"},
                                              {"TransactionID": "t1", "SkuId": "coins", "Status": "RewardClaimed"}]})";
    Monkey monkey(Game, {.Seed = 17, .Minutes = 2.5, .CheckEverySeconds = 50});
    // Some actions in, the saved state is tampered with as no player could.
    int actions = 0;
    monkey.Tell = [&](const std::string&) {
        if (++actions == 20 && Game.IsRunning() && Scenes::Find(app::MainSceneName)) {
            Game.Set("InAppRecords", twice);
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 17 failed"),
                                                       HasSubstr("the purchase t1 is recorded twice"),
                                                       HasSubstr("replay: build/bin/monkey chaos --seed 17"))));
}

TEST_F(MonkeyTest, CoinsThatTheLedgerCannotAccountForAreFound) {
    Game.Launch();
    Game.Play(6);
    EXPECT_EQ(FindCoinMismatch(Game), std::nullopt);
    Preset("Coins", Game.Get("Coins").AsInt() + 40);
    Game.Relaunch();
    EXPECT_THAT(FindCoinMismatch(Game), testing::Optional(HasSubstr("coins, but the ledger accounts for")));
}

TEST_F(MonkeyTest, AFreshInstallIsPlayedOverWeeksThroughLostLevelsAndEmptyHearts) {
    LongPlay player(Game, {.Seed = 5, .UntilLevel = 45, .LossChance = 0.3});
    const LongPlay::Summary summary = player.Run();
    EXPECT_EQ(summary.Level, 45);
    EXPECT_GT(summary.Days, 3);
    EXPECT_GT(summary.Losses, 5);
    EXPECT_GT(summary.Refills + summary.Waits, 0);
}

TEST_F(MonkeyTest, NodesTweensRoutinesAndMemoryDoNotGrowWithLevelsPlayed) {
    // The same small board at every level, so that only what the levels leave behind can differ. By level 45 every
    // view that the levels bring has been made once, and is kept for the next time.
    const LevelBuilder board = LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}).Arrow({{2, 2}, {3, 2}});
    for (int level = 1; level <= 80; ++level) {
        UseBoard(level, board);
    }
    Game.Launch();
    Game.Play(45);
    Game.ReachBoard();
    const Census before = Census::Take();
    Game.Play(30);
    Game.ReachBoard();
    const Census after = Census::Take();
    SCOPED_TRACE(fmt::format("{} before, {} after", before.Describe(), after.Describe()));
    EXPECT_LE(after.Nodes, before.Nodes + 20);
    EXPECT_LE(after.Tweens, before.Tweens + 3);
    EXPECT_LE(after.Routines, before.Routines + 3);
    EXPECT_LE(after.Objects, before.Objects + 30);
    EXPECT_LE(after.HeapBytes, before.HeapBytes + 1'000'000);
}

} // namespace
} // namespace monkey
