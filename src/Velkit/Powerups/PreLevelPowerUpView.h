#pragma once

#include "Velkit/Powerups/PreLevelPowerupUseView.h"
#include "Velkit/Streak/StreakViewModel.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct PreLevelPowerUpsViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> StartButton;
    Ref<BaseButton> InfoButton;
    Ref<ui::Image> StreakImage;
    Ref<ProgressBar> StreakFillBar;
    Ref<Node> HardIcon;
    Ref<Node> SuperHardIcon;
    std::vector<Ref<PreLevelPowerupUseView>> Powerups;
};

/// Opens a level: shows the streak and lets the player choose power-ups, then play or go home.
class PreLevelPowerUpView : public BasePopUpView<PreLevelPowerUpsViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void InitializeButtons() override;
    void StartLevelButtonClicked();
    void CloseButtonClicked();

    StreakViewModel _preLevelPowerUpsData;
};

} // namespace velkit
