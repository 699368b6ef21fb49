/*
 * Holds preset variables until the game's launch hook hands them over, and turns errors that are
 * still unexpected at the end into test failures.
 */
#include "support/GameTest.h"

#include "puzzle/config/QuivarnLevelData.h"

using namespace engine;

GameTest::GameTest() {
    Game.Options.DataFolder = Data.Path();
    Game.BeforeLaunch = [this] {
        // The exchange empties the presets, so a later relaunch does not set them again.
        for (const auto& [key, value] : std::exchange(_presets, {})) {
            Game.Set(key, value);
        }
    };
}

GameTest::~GameTest() {
    for (const std::string& error : Game.TakeUnexpectedErrors()) {
        ADD_FAILURE() << "an error was logged: " << error;
    }
}

void GameTest::Preset(std::string key, Json value) {
    _presets.Set(std::move(key), std::move(value));
}

void GameTest::UseBoard(int levelNumber, const puzzle::QuivarnLevelData& board) {
    // The number is padded to three digits: 7 replaces levels/main/007.json.
    Game.Options.AssetOverrides.emplace_back(fmt::format("levels/main/{:03}.json", levelNumber), ToJson(board).Dump());
}
