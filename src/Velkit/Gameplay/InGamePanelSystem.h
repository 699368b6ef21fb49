#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

/// Shows the HUD while a level is played.
class InGamePanelSystem : public Object, public IModule {
public:
    void ShowInGameView();
    void HideInGameView();
};

} // namespace velkit
