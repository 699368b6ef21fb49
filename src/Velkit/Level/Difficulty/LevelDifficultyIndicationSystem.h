#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"

#include <string>
#include <vector>

namespace velkit {

/// The timing of the difficulty screen, in seconds.
struct LevelDifficultyViewConfigs {
    float LevelDifficultyScreenDelay = 0.0f;
    float LevelDifficultyScreenDuration = 0.0f;
    std::vector<std::string> LevelDifficultyNames;

    RECORD_FIELDS(LevelDifficultyScreenDelay, LevelDifficultyScreenDuration, LevelDifficultyNames);
};

/// The model of the difficulty screen.
struct LevelDifficultyViewModel {
    LevelDifficultyType Difficulty = LevelDifficultyType::Hard;
    /// Runs when the badge has had its time.
    Action OnHidden;
};

/// Announces a hard level before it starts.
class LevelDifficultyIndicationSystem : public Object {
public:
    const velkit::LevelDifficultyViewConfigs& LevelDifficultyViewConfigs() const { return _configs; }

    /// `callback` runs once: when the screen has gone, or at once for a normal level.
    void TryShowDifficultyScreen(Action callback);
    void HideDifficultyScreen();

private:
    velkit::LevelDifficultyViewConfigs _configs =
        LoadConfig<velkit::LevelDifficultyViewConfigs>("LevelDifficultyViewConfigs");
    Action _callback;
};

} // namespace velkit
