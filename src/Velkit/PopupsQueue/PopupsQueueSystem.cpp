#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Streak/StreakSystem.h"

#include <limits>

namespace velkit {
namespace {

struct PopupsQueueData {
    Views ViewType = Views::MainMenu;
    int Priority = 0;

    RECORD_FIELDS(ViewType, Priority);
};

struct PopupsQueueConfig {
    std::vector<PopupsQueueData> PopupsOrder;

    RECORD_FIELDS(PopupsOrder);
};

template <class T> T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

PopupsQueueSystem::PopupsQueueSystem() {
    for (const PopupsQueueData& row : LoadConfig<PopupsQueueConfig>("PopupsOrder").PopupsOrder) {
        if (!_priorityLookup.emplace(row.ViewType, row.Priority).second) {
            throw AssetError(fmt::format("{} has two places in the popups' order", row.ViewType));
        }
    }
}

void PopupsQueueSystem::Initialize() {
    _popupsQueue.clear();
    _buttonsActionQueue.clear();
    _isGameRestarted = false;
}

void PopupsQueueSystem::LoadHomeView(LoadHomeContextType contextType) {
    _isGameRestarted = false;
    AddPopups(Systems().IProfileSystem().GetPopups(contextType));
    AddPopups(Systems().LiveOpsSystem().GetPopups(contextType));
    AddPopups(Systems().FullScreenOffersFlowSystem().GetFullScreenOffers(contextType));
}

void PopupsQueueSystem::RestartLevel() {
    _isGameRestarted = true;
    AddPopups(Systems().LiveOpsSystem().GetPopups(LoadHomeContextType::None));
    ExecutePopupsQueue();
}

void PopupsQueueSystem::AddPopups(std::deque<PopupEntry> popups) {
    for (PopupEntry& popup : popups) {
        if (!popup.ViewType || std::ranges::count(_popupsQueue, popup.ViewType, &PopupEntry::ViewType) == 0) {
            _popupsQueue.push_back(std::move(popup));
        }
    }
    SortPopups();
}

void PopupsQueueSystem::SortPopups() {
    for (PopupEntry& popup : _popupsQueue) {
        const auto row = popup.ViewType ? _priorityLookup.find(*popup.ViewType) : _priorityLookup.end();
        popup.Priority = row == _priorityLookup.end() ? std::numeric_limits<int>::max() : row->second;
    }
    std::ranges::stable_sort(_popupsQueue, {}, &PopupEntry::Priority);
}

void PopupsQueueSystem::SetRewardsQueue(std::deque<Action> actions, LoadHomeContextType context) {
    _buttonsActionQueue = std::move(actions);
    const std::deque<Action> liveOpsSteps = Systems().LiveOpsSystem().GetButtonsActionQueue(context);
    const std::deque<Action> profileSteps = Systems().IProfileSystem().GetButtonsActionQueue(context);
    if (Systems().StreakSystem().IsUnlocked()) {
        AddToRewardsQueue([] { Systems().StreakSystem().PlayStreakMainMenuAnimation(); });
    }
    std::ranges::copy(profileSteps, std::back_inserter(_buttonsActionQueue));
    std::ranges::copy(liveOpsSteps, std::back_inserter(_buttonsActionQueue));
    AddToRewardsQueue([rewards = Systems().LiveOpsSystem().GetLiveOpsRewards(context)] {
        Systems().RewardAnimationSystem().PlayRewardsAnimation(rewards, Vec3(0));
    });
    ExecutePopupsQueue();
}

void PopupsQueueSystem::AddToRewardsQueue(Action action) {
    _buttonsActionQueue.push_back(std::move(action));
}

void PopupsQueueSystem::ExecutePopupsQueue() {
    if (!_popupsQueue.empty()) {
        Invoke(TakeFirst(_popupsQueue).PopupAction);
        return;
    }
    if (std::exchange(_isGameRestarted, false)) {
        Systems().LevelFlowSystem().LevelStartFlow().LiveOpsRestartFlowCompleted();
    }
    if (!_buttonsActionQueue.empty()) {
        Invoke(TakeFirst(_buttonsActionQueue));
    }
}

} // namespace velkit
