#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/Profile/ProfileAssetCategory.h"
#include "Velkit/Profile/ProfileVisualData.h"
#include "Velkit/Rewards/GameReward.h"

#include <deque>
#include <string>
#include <vector>

namespace velkit {

/// The player's name, avatar, frame and badge.
class IProfileSystem {
public:
    virtual ~IProfileSystem() = default;

    /// May be empty.
    virtual std::string Username() const = 0;
    virtual ProfileVisualData GetUserProfile() const = 0;
    virtual void ClaimProfileAsset(ProfileAssetCategory category, int itemId) = 0;
    virtual std::deque<PopupEntry> GetPopups(LoadHomeContextType context) = 0;
    virtual std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context) = 0;

    /// Tells the profile which items the events give, and which of them are won.
    virtual void InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& states) = 0;
    virtual void ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& states) = 0;
};

} // namespace velkit
