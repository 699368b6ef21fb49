#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/PopupEntry.h"

#include <deque>

namespace velkit {

/// Opens the home popups one at a time, and then runs the home page's animation steps.
class PopupsQueueSystem : public Object, public IModule {
public:
    void AddPopups(std::deque<PopupEntry> popups);
    void SetRewardsQueue(std::deque<Action> actions, LoadHomeContextType context);
    void AddToRewardsQueue(Action action);
    void ExecutePopupsQueue();

    /// True while the popups that follow a restart hold back the level's start.
    bool IsRestartFlowActive() const;
};

} // namespace velkit
