/*
 * Joins the asset subsystems, the name subsystem and the remote settings into one profile. The
 * constructor makes a subsystem for each configured category, `PreInitialize` registers the remote
 * defaults, and `Initialize` loads the saved state. After that, questions about looks and news are
 * put to the subsystems and their answers combined, while popups and button updates are handed to
 * home as queued actions. Asking whether the profile is enabled or unlocked can itself write saved
 * state.
 */
#include "Velkit/Profile/ProfileSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

using enum ProfileAssetCategory;

// Matches by name: a reward type named `Frame` yields the `Frame` category. Renaming a value in
// either enum breaks the match, and a type without a counterpart throws.
ProfileAssetCategory CategoryOf(RewardType type) {
    if (const auto category = ParseEnum<ProfileAssetCategory>(NameOf(type))) {
        return *category;
    }
    throw ArgumentError(fmt::format("No matching ProfileAssetCategory found for RewardType: {}", type));
}

/// A home step: the profile button shows its news, and then moves the queue on.
Action ButtonStep(LoadHomeContextType context) {
    return [context] { HomePage().UpdateProfileButtonNotification(context); };
}

} // namespace

ProfileSystem& ProfileSystem::Get() {
    // Casting to a reference throws `std::bad_cast` if the registry holds some other
    // implementation.
    return dynamic_cast<ProfileSystem&>(Systems().IProfileSystem());
}

ProfileSystem::ProfileSystem() {
    for (const auto& config : _profileConfig.ProfileAssetSystemConfigs) {
        _assetSubSystems.Set(config.Category, std::make_unique<ProfileAssetSubSystem>(config));
    }
}

void ProfileSystem::PreInitialize() {
    ProfileRemoteData defaults;
    defaults.UnlockingLevel = _profileConfig.UnlockLevel;
    defaults.CanForceShowPopup = _profileConfig.CanForceShowPopup;
    // The price travels as a float in the remote data and is turned back into whole coins on
    // arrival.
    defaults.NameChangeCost = static_cast<float>(_profileConfig.ProfileNameSystemConfig.NameChangeCost);
    _remoteData.Register(defaults, [this](const ProfileRemoteData& data) {
        _nameSubSystem.SetNameChangeCost(TruncateToInt(data.NameChangeCost));
        Log::Info("Profile System:{}", _remoteData.Payload().Dump());
    });
}

void ProfileSystem::Initialize() {
    for (const auto& [category, assets] : _assetSubSystems) {
        assets->Initialize();
    }
    _nameSubSystem.Initialize(_profileConfig.ProfileNameSystemConfig);
    // After a reload the payload has already been delivered, and will not be again.
    _nameSubSystem.SetNameChangeCost(TruncateToInt(_remoteData->NameChangeCost));
}

ProfileVisualData ProfileSystem::GetUserProfile() const {
    return {Assets(Avatar).GetSelection().Visual, Assets(Frame).GetSelection().Visual,
            Assets(Badge).GetSelection().Visual};
}

ProfileVisualData ProfileSystem::GetRandomProfile() const {
    return {Assets(Avatar).GetRandomEntry().Visual, Assets(Frame).GetRandomEntry().Visual,
            Assets(Badge).GetRandomEntry().Visual};
}

ProfileVisualData ProfileSystem::GetProfileByIds(int avatarId, int frameId) const {
    // An id that is not configured yields the default asset. The badge gets no sprite, so a
    // portrait hides it.
    return {Assets(Avatar).GetProfileEntryById(avatarId).Visual,
            Assets(Frame).GetProfileEntryById(frameId).Visual,
            {.Color = colors::Clear}};
}

void ProfileSystem::ClaimProfileAsset(ProfileAssetCategory category, int itemId) {
    Assets(category).ClaimProfileAssetById(itemId, true);
    // The `LevelComplete` context makes the button take its animated path when this step runs.
    Systems().PopupSystem().AddToRewardsQueue(ButtonStep(LoadHomeContextType::LevelComplete));
}

std::deque<PopupEntry> ProfileSystem::GetPopups(LoadHomeContextType) {
    // Offered only while the player has no name set and the popup has not been shown before.
    // `IsUnlocked` comes first because it also records that the profile has opened.
    if (!IsUnlocked() || !_remoteData->CanForceShowPopup || !CanShowProfileUnlockPopup() ||
        _dbIsUnlockPopupShown.GetValue()) {
        return {};
    }
    return {{Bind(*this, [this] { ShowPopup(); }), Views::ProfileUnlockPopupView,
             static_cast<int>(Views::ProfileUnlockPopupView)}};
}

void ProfileSystem::ShowPopup() {
    // Checked again because the flag may have been set after this entry was queued. No view opens
    // in that case, so the queue has to be moved on from here.
    if (_dbIsUnlockPopupShown.GetValue()) {
        Systems().PopupSystem().ExecutePopupsQueue(Views::ProfileUnlockPopupView);
        return;
    }
    // Set before the view opens, so the popup counts as shown however the player leaves it.
    _dbIsUnlockPopupShown.SetValue(true);
    Systems().UISystem().ShowView({Views::ProfileUnlockPopupView, _profileConfig.UnlockPopupDelay});
}

std::deque<Action> ProfileSystem::GetButtonsActionQueue(LoadHomeContextType context) {
    return IsUnlocked() ? std::deque<Action>{ButtonStep(context)} : std::deque<Action>{};
}

void ProfileSystem::InitializeLiveOpsDependentAssets(const std::vector<GameRewardState>& states) {
    // Claimed rewards are granted without a flight, and one already owned is left as it is, so the
    // same states can be passed again. Unclaimed rewards merely become visible in the panel while
    // still locked.
    for (const auto& [reward, isClaimed] : states) {
        ProfileAssetSubSystem& assets = Assets(CategoryOf(reward.RewardType));
        if (isClaimed) {
            assets.ClaimProfileAssetById(reward.ItemId, false);
        } else {
            assets.AddItemToSelectionList(reward.ItemId);
        }
    }
}

void ProfileSystem::ReInitializeLiveOpsDependencies(const std::vector<GameRewardState>& states) {
    for (const auto& [category, assets] : _assetSubSystems) {
        // Cleared in every category first, so an asset whose event is no longer among the states
        // drops out of view unless it is owned or comes from level progression.
        assets->RemoveAllItemsFromSelectionList();
    }
    InitializeLiveOpsDependentAssets(states);
}

bool ProfileSystem::IsProfileEnabled() {
    if (!_profileConfig.IsProfileEnabled) {
        for (const auto& [category, assets] : _assetSubSystems) {
            // This overwrites the saved selection, so enabling the profile again does not bring
            // the player's earlier look back.
            assets->SetDefaultSelection();
        }
    }
    return _profileConfig.IsProfileEnabled;
}

bool ProfileSystem::IsUnlocked() {
    if (!IsProfileEnabled()) {
        return false;
    }
    // The flag is set here but never cleared: a profile opened at level 10 stays open if the
    // remote level later rises to 20.
    if (Systems().LevelSystem().MaxUnlockedLevelForView() >= UnlockLevel()) {
        _dbIsUnlocked.SetValue(true);
    }
    return _dbIsUnlocked.GetValue();
}

bool ProfileSystem::CanShowNotification() {
    const auto hasNews = [](const auto& entry) { return entry.second->HasNotification(); };
    // News is hidden while the profile is disabled, though the subsystems keep their flags.
    return IsProfileEnabled() &&
           (std::ranges::any_of(_assetSubSystems, hasNews) || _nameSubSystem.CanShowNotification());
}

bool ProfileSystem::HasNewItems() const {
    return std::ranges::any_of(_assetSubSystems, [](const auto& entry) { return entry.second->HasNewItems(); });
}

std::vector<ProfileAssetReward> ProfileSystem::GetNewItems() {
    std::vector<ProfileAssetReward> rewards;
    for (const auto& [category, assets] : _assetSubSystems) {
        // Takes the pending items out of each subsystem, so a second call returns nothing until
        // something else is unlocked.
        std::ranges::move(assets->GetNewItems(), std::back_inserter(rewards));
    }
    return rewards;
}

void ProfileSystem::UnlockItemsByLevelProgress() {
    for (const auto& [category, assets] : _assetSubSystems) {
        assets->UnlockItemsByLevelProgress();
    }
}

} // namespace velkit
