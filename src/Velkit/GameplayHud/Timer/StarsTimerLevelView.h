#pragma once

#include "Velkit/GameplayHud/Stars/BaseStarView.h"
#include "Velkit/GameplayHud/Timer/BaseLevelTimerView.h"
#include "Velkit/Level/Timer/StarTimerLevelSystem.h"

namespace velkit {

/// A bar that empties with the clock. Each star stands where the bar's edge will be when that star is lost.
class StarsTimerLevelView final : public BaseLevelTimerView, public IStarTimerLevelView {
public:
    static StarsTimerLevelView& Create(Node& parent);

    void Initialize() override;
    void Show() override;
    void ApplyTheme(ThemeType theme) override;

    void SetTimerPauseState(bool /*isPaused*/) override {}
    void OnExtendTime() override;
    void ResetStars() override;
    void StarLost(int index) override { _stars.at(index)->StarLost(); }

private:
    void ShowTime() override;

    StarTimerViewConfigs _viewConfigs = LoadConfig<StarTimerViewConfigs>("StarTimerViewConfigs");
    Ref<StarTimerLevelSystem> _starSystem;
    Ref<ProgressBar> _timerBar;
    std::array<Ref<StarsTimerView>, 3> _stars;
    Tween _timerBarBump;
};

} // namespace velkit
