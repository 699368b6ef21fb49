#pragma once

#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/Timer/ILevelTimer.h"
#include "Velkit/Level/Timer/TimerLevelCalculationSystem.h"

namespace velkit {

/// A mode in which a level runs against a clock. The clock waits for StartLevel.
class BaseTimerLevelSystem : public BaseLevelSystem, public ILevelModeListener {
public:
    TimerLevelCalculationSystem& TimerSystem() { return _timer; }

    void StartLevel() override { _timer.StartTimer(); }
    void PauseLevel() override { _timer.UpdateTimerState(true); }
    void ResumeLevel() override { _timer.UpdateTimerState(false); }

    void Uninitialize() override;
    void LoadGame() override;
    void LoadHomeView() override;
    void LevelStart() override;
    void LevelComplete() override;
    void RestartLevel() override;
    void UnloadLevel() override { _timer.UnloadLevel(); }

private:
    TimerLevelCalculationSystem _timer{*this};
};

} // namespace velkit
