#include "drive/Commands.h"
#include "support/GameTest.h"

namespace drive {
namespace {

using DriveTest = GameTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(DriveTest, AScriptPlaysFromAFreshInstallPastTheFirstGateAndKeepsItsProgress) {
    for (const char* line : {"# a comment", "play 12", "wait 1", "kill", "clock +3600", "relaunch"}) {
        RunCommand(Game, line);
    }
    EXPECT_EQ(RunCommand(Game, "get CurrentLevel"), "12\n");
    EXPECT_THAT(RunCommand(Game, "views"), HasSubstr("GameMenu"));
}

TEST_F(DriveTest, ACommandFailsOnACoveredButtonABadArgumentOrAnExceptionInTheGame) {
    RunCommand(Game, "board");
    RunCommand(Game, "tap Pause");
    const auto run = [this](const char* line) { return [this, line] { RunCommand(Game, line); }; };
    EXPECT_THAT(run("tap Pause"), ThrowsMessage<DriveError>(HasSubstr("a touch there lands on")));
    EXPECT_THAT(run("wait soon"), ThrowsMessage<DriveError>(HasSubstr("soon is not a number")));
    Engine::Current().Post([] { throw ArgumentError("boom"); });
    EXPECT_THAT(run("wait 1"), ThrowsMessage<DriveError>(HasSubstr("boom")));
}

} // namespace
} // namespace drive
