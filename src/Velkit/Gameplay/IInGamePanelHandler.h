#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Answers the HUD's buttons.
class IInGamePanelHandler {
public:
    virtual ~IInGamePanelHandler() = default;

    virtual void ShowPauseMenuClick() = 0;
    virtual void ApplyBoosterClick(BoosterType booster, float time) = 0;
};

/// The model of the gameplay view and of its top HUD.
struct InGameViewDataModel {
    /// As the player counts.
    int LevelNumber = 0;
    int LevelUID = 0;
    Ref<IInGamePanelHandler> InGamePanelHandler;
};

} // namespace velkit
