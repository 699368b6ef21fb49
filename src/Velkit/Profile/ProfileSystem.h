/*
 * Declares the profile as the rest of the game sees it, along with the settings that can arrive
 * remotely. The loaded config supplies the defaults, remote data may replace the unlock level, the
 * name price and the forced popup, and saved variables remember what has already opened or been
 * shown. Entering home and completing a level both trigger the same pass that unlocks assets.
 */
#pragma once

#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Profile/ProfileAssetSubSystem.h"
#include "Velkit/Profile/ProfileNameSystem.h"
#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

// `PreInitialize` fills the defaults from the config, so the zeros here are not what the game
// falls back on.
struct ProfileRemoteData : BaseRemoteData {
    int UnlockingLevel = 0;
    float NameChangeCost = 0;
    bool CanForceShowPopup = false;

    // Zero passes, which makes a change of name free.
    void Validate() const { Require(NameChangeCost >= 0, "NameChangeCost is negative"); }
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, UnlockingLevel, NameChangeCost, CanForceShowPopup);
};

/// Keeps the player's profile: a name, and one avatar, frame and badge.
class ProfileSystem : public Object, public IProfileSystem, public IModule, public IPreInitializor {
public:
    /// The instance that the registry holds. The profile's own screens need more of it than its interface.
    static ProfileSystem& Get();

    ProfileSystem();

    void PreInitialize() override;
    void Initialize() override;
    void LoadHomeView(LoadHomeContextType) override { UnlockItemsByLevelProgress(); }
    void LevelComplete() override { UnlockItemsByLevelProgress(); }

    // The saved name, not the translated one: a player who declined to choose is "You" here in
    // every language.
    std::string Username() const override { return _nameSubSystem.Username(); }
    ProfileVisualData GetUserProfile() const override;
    ProfileVisualData GetRandomProfile() const override;
    ProfileVisualData GetProfileByIds(int avatarId, int frameId) const override;
    void ClaimProfileAsset(ProfileAssetCategory category, int itemId) override;
    std::deque<PopupEntry> GetPopups(LoadHomeContextType context) override;
    std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context) override;
    void InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& states) override;
    void ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& states) override;

    const ProfileConfigs& ProfileConfig() const { return _profileConfig; }
    ProfileNameSystem& Names() { return _nameSubSystem; }
    // Const, yet it hands out a subsystem that can be changed, since constness does not reach
    // through the pointer.
    ProfileAssetSubSystem& Assets(ProfileAssetCategory category) const { return *_assetSubSystems.At(category); }

    /// While it is not, asking also puts the default look back.
    bool IsProfileEnabled();
    /// Once open, the profile stays open.
    bool IsUnlocked();
    // Read from the remote data and not from `_profileConfig`, whose level is only the default.
    int UnlockLevel() const { return _remoteData->UnlockingLevel; }
    bool CanShowNotification();
    bool CanShowProfileUnlockPopup() { return IsProfileEnabled() && _nameSubSystem.CanShowNotification(); }

    bool HasNewItems() const;
    std::vector<ProfileAssetReward> GetNewItems();
    // Fetching empties the pending lists; the result is discarded.
    void ClearRewardItems() { GetNewItems(); }

private:
    void UnlockItemsByLevelProgress();
    void ShowPopup();

    // Loaded by its initializer, because the constructor body already builds the subsystems from
    // it.
    ProfileConfigs _profileConfig = LoadConfig<ProfileConfigs>("ProfileConfigs");
    RemoteTopic<ProfileRemoteData> _remoteData{"Profile_System"};
    DBBool _dbIsUnlocked{"ProfileUnlocked"};
    DBBool _dbIsUnlockPopupShown{"ProfileUnlockPopupShown"};
    ProfileNameSystem _nameSubSystem;
    OrderedMap<ProfileAssetCategory, std::unique_ptr<ProfileAssetSubSystem>> _assetSubSystems;
};

} // namespace velkit
