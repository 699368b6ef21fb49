#pragma once

#include "Velkit/Level/BaseLevelData.h"

namespace secondgame {

/// A level of the second game, which has nothing of its own to say.
struct TestGameLevelData : velkit::BaseLevelData {
    TestGameLevelData() { GameType = velkit::GameType::TestGame; }
};

} // namespace secondgame
