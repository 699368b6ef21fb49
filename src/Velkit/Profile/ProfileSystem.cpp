#include "Velkit/Profile/ProfileSystem.h"

namespace velkit {

void ProfileSystem::PreInitialize() {
    // TODO(Profile)
}

std::string ProfileSystem::Username() const {
    // TODO(Profile)
    return {};
}

ProfileVisualData ProfileSystem::GetUserProfile() const {
    // TODO(Profile)
    return {};
}

void ProfileSystem::ClaimProfileAsset(ProfileAssetCategory /*category*/, int /*itemId*/) {
    // TODO(Profile)
}

std::deque<PopupEntry> ProfileSystem::GetPopups(LoadHomeContextType /*context*/) {
    // TODO(Profile)
    return {};
}

std::deque<Action> ProfileSystem::GetButtonsActionQueue(LoadHomeContextType /*context*/) {
    // TODO(Profile)
    return {};
}

void ProfileSystem::InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& /*states*/) {
    // TODO(Profile)
}

void ProfileSystem::ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& /*states*/) {
    // TODO(Profile)
}

} // namespace velkit
