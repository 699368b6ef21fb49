#include "Velkit/LiveOps/LiveOpsSystem.h"

namespace velkit {

void LiveOpsSystem::PreInitialize() {
    // TODO(LiveOps)
}

void LiveOpsSystem::IncrementProgress() {
    // TODO(LiveOps)
}

void LiveOpsSystem::IncrementProgress(int /*progress*/) {
    // TODO(LiveOps)
}

void LiveOpsSystem::UpdateProgressAtRisk(int /*progress*/) {
    // TODO(LiveOps)
}

void LiveOpsSystem::ResetProgress() {
    // TODO(LiveOps)
}

bool LiveOpsSystem::CanShowLiveOpsProgressOnLevelComplete() {
    // TODO(LiveOps)
    return false;
}

std::deque<PopupEntry> LiveOpsSystem::GetPopups(LoadHomeContextType /*context*/) {
    // TODO(LiveOps)
    return {};
}

std::deque<Action> LiveOpsSystem::GetButtonsActionQueue(LoadHomeContextType /*context*/) {
    // TODO(LiveOps)
    return {};
}

std::vector<GameReward> LiveOpsSystem::GetLiveOpsRewards(LoadHomeContextType /*context*/) {
    // TODO(LiveOps)
    return {};
}

int LiveOpsSystem::BattlePassCheckPoint() const {
    // TODO(LiveOps)
    return 0;
}

float LiveOpsSystem::BattlePassBankFillPercentage() const {
    // TODO(LiveOps)
    return 0.0f;
}

} // namespace velkit
