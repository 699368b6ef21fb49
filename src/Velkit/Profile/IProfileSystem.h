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
    /// Any look at all, locked ones included: for simulated players.
    virtual ProfileVisualData GetRandomProfile() const = 0;
    /// Without a badge.
    virtual ProfileVisualData GetProfileByIds(int avatarId, int frameId) const = 0;
    // Every sprite comes from the one atlas, so these are the same looks.
    ProfileVisualData GetUserProfileFromAtlas() const { return GetUserProfile(); }
    ProfileVisualData GetRandomProfileFromAtlas() const { return GetRandomProfile(); }

    virtual void ClaimProfileAsset(ProfileAssetCategory category, int itemId) = 0;
    virtual std::deque<PopupEntry> GetPopups(LoadHomeContextType context) = 0;
    virtual std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context) = 0;

    /// Tells the profile which items the events give, and which of them are won.
    virtual void InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& states) = 0;
    virtual void ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& states) = 0;
};

} // namespace velkit
