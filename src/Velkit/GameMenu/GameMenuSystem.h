#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

/// The shell of the home screens: the pages and the bar that moves between them.
class GameMenuSystem : public Object, public IModule {
public:
    void ShowMarket();
    void ShowMarketNotification();
    void SetBlockerState(bool state);
    void MoveIn();
    void MoveOut();
    void ForceMoveOut();
    void MoveOutPlayButton();
};

} // namespace velkit
