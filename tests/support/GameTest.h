#pragma once

#include "drive/Player.h"
#include "drive/TempFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace puzzle {
struct QuivarnLevelData;
}

/// A test of the whole game, freshly installed in a folder of its own. Call `Game.Launch()` when ready.
/// An error that the game logs fails the test, at the next frame or at the end, unless the test first says that it
/// expects it: `Game.ExpectError("part of its line")`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Gives a saved variable this value at the next launch only.
    void Preset(std::string key, engine::Json value);
    /// Replaces the board of a level, numbered as the player sees it, from the next launch on.
    void UseBoard(int levelNumber, const puzzle::QuivarnLevelData& board);

    LogCapture Logged;
    TempFolder Data;
    drive::Player Game;
    /// Owns the test's own subscriptions.
    engine::Scope Owner;

private:
    engine::OrderedMap<std::string, engine::Json> _presets;
};
