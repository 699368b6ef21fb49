#pragma once

#include "Velkit/Game/Settings/BaseSettingsPopup.h"

namespace velkit {

struct GamePauseViewRefs : BaseSettingsPopupRefs {
    Ref<ui::Button> ReplayButton;
    Ref<ui::Button> HomeButton;
    Ref<ui::Button> ResumeButton;
};

/// The popup behind the level's pause button.
class GamePauseView : public BasePopUpView<GamePauseViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
};

} // namespace velkit
