#pragma once

#include "Velkit/Game/Settings/BaseSettingsPopup.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct GamePauseViewRefs : BaseSettingsPopupRefs {
    // The two ways out, side by side.
    Ref<BaseButton> ReplayButton;
    Ref<BaseButton> HomeButton;
    Ref<ui::Button> ResumeButton;
};

/// The popup behind the level's pause button.
class GamePauseView : public BasePopUpView<GamePauseViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    /// Sets both ways out at the largest size at which each word fits, so that neither reads smaller than the other.
    void MatchWaysOut();

    float _wayOutSize = 0;
};

} // namespace velkit
