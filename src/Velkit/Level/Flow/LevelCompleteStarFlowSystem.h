#pragma once

#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/Flow/BaseLevelCompleteFlowSystem.h"
#include "Velkit/StarSystem/FullStars.h"

namespace velkit {

class IStarLevelSystem;

/// The flow of the modes with stars. A win short of three may be played again; where the settings say so, moving on
/// from it instead costs the streak and the live events' progress.
class LevelCompleteStarFlowSystem : public BaseLevelCompleteFlowSystem {
public:
    explicit LevelCompleteStarFlowSystem(IStarLevelSystem& mode) : _mode(mode) {}

    void InitiateFlow() override;
    void ResetFlow() override;

    void NextClicked() override;
    void HomeClicked() override;
    /// Answers whether the panel should now show the warning.
    bool WarningCloseClicked() const { return IsWarningAvailable(); }
    /// Plays the level just won again. The streak neither grows nor breaks.
    void Replay(LevelReplayType replayType);

    bool Achieved3Stars() const { return _starsAcquired == FullStars; }
    bool CanReplay() const;
    bool IsWarningAvailable() const;

private:
    /// A replay earns points only if it improved on a win that earned none.
    bool EarnsPoints() const;
    void SettleLesserWin();

    IStarLevelSystem& _mode;
    int _starsAcquired = 0;
};

} // namespace velkit
