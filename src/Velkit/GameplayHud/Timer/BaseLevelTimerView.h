#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/Level/Timer/ILevelTimer.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

class TimerLevelCalculationSystem;

/// What the widgets of the timer modes share: they follow the clock every frame, and show a bar while it is frozen.
class BaseLevelTimerView : public BaseLevelView, public ILevelTimerView, public IClock {
public:
    void Initialize() override;
    void Show() override;
    void Hide() override;

    void SetFreezeTimerState(bool isFreezed) override { _freezeTimeBar->SetActive(isFreezed); }
    void Tick() final;

protected:
    void AddFreezeBar(ui::Node& root);
    /// Every frame in which the clock runs.
    virtual void ShowTime() = 0;
    const ILevelTimer& LevelTimer() const;

private:
    void UpdateFreezeTimeUI();

    Ref<ProgressBar> _freezeTimeBar;
    Ref<TimerLevelCalculationSystem> _timerCalculationSystem;
};

} // namespace velkit
