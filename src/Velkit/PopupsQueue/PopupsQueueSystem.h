#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/PopupEntry.h"

#include <deque>
#include <map>

namespace velkit {

/// Opens the home popups one at a time, in the order of assets/config/PopupsOrder.json, and then runs the home page's
/// animation steps. Every popup and every step calls `ExecutePopupsQueue` when it is done.
class PopupsQueueSystem : public Object, public IModule {
public:
    PopupsQueueSystem();

    void Initialize() override;
    void LoadHomeView(LoadHomeContextType contextType) override;
    void RestartLevel() override;

    /// Drops an entry whose view is waiting already.
    void AddPopups(std::deque<PopupEntry> popups);
    /// Replaces the steps with `actions` and those of the other features, and starts the queue.
    void SetRewardsQueue(std::deque<Action> actions, LoadHomeContextType context);
    void AddToRewardsQueue(Action action);
    /// Opens the next popup or, with none left, runs the next step.
    void ExecutePopupsQueue();

    /// True while the popups that follow a restart hold back the level's start.
    bool IsRestartFlowActive() const { return _isGameRestarted; }

private:
    void SortPopups();

    std::map<Views, int> _priorityLookup;
    std::deque<PopupEntry> _popupsQueue;
    std::deque<Action> _buttonsActionQueue;
    bool _isGameRestarted = false;
};

} // namespace velkit
