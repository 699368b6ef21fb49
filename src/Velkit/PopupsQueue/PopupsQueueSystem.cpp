#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

namespace velkit {

void PopupsQueueSystem::AddPopups(std::deque<PopupEntry> /*popups*/) {
    // TODO(PopupsQueue)
}

void PopupsQueueSystem::SetRewardsQueue(std::deque<Action> /*actions*/, LoadHomeContextType /*context*/) {
    // TODO(PopupsQueue)
}

void PopupsQueueSystem::AddToRewardsQueue(Action /*action*/) {
    // TODO(PopupsQueue)
}

void PopupsQueueSystem::ExecutePopupsQueue() {
    // TODO(PopupsQueue)
}

bool PopupsQueueSystem::IsRestartFlowActive() const {
    // TODO(PopupsQueue)
    return false;
}

} // namespace velkit
