#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Profile/ProfileAssetCategory.h"
#include "Velkit/Rewards/GameReward.h"

#include <deque>
#include <string>
#include <vector>

namespace velkit {

/// Keeps the player's profile.
class ProfileSystem : public Object, public IProfileSystem, public IModule, public IPreInitializor {
public:
    void PreInitialize() override;

    std::string Username() const override;
    ProfileVisualData GetUserProfile() const override;
    void ClaimProfileAsset(ProfileAssetCategory category, int itemId) override;
    std::deque<PopupEntry> GetPopups(LoadHomeContextType context) override;
    std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context) override;
    void InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& states) override;
    void ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& states) override;
};

} // namespace velkit
