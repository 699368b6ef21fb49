/*
 * Tracks, for one category, which configured assets the player owns, which are new and which is
 * selected. `Initialize` merges the saved JSON with the config into `_systemData`; the other
 * methods work on that copy and write it back whole through `Save`. The ids waiting for a
 * celebration and the ids shown without being owned live in memory alone. Whether the category is
 * open, and whether it has news, is kept in variables of their own.
 */
#include "Velkit/Profile/ProfileAssetSubSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"

namespace velkit {
namespace {

bool HasReached(int level) {
    return Systems().LevelSystem().MaxUnlockedLevelForView() >= level;
}

} // namespace

ProfileAssetSubSystem::ProfileAssetSubSystem(ProfileAssetSystemConfig config)
    : _config(std::move(config)), _dbSelectionData(NameOf(Category()) + "SelectionData"),
      _dbIsUnlocked(NameOf(Category()) + "Unlocked"), _dbIsNew(NameOf(Category()) + "IsNew") {
    // `GetProfileEntryById` dereferences the default asset without a check, so a config that lacks
    // it is refused here.
    if (!FindAsset(_config.DefaultAssetId)) {
        throw AssetError(fmt::format("config/ProfileConfigs.json lacks the default {}", Category()));
    }
}

void ProfileAssetSubSystem::Initialize() {
    ProfileAssetCategoryData saved{.SelectedItemId = _config.DefaultAssetId};
    const std::string& text = _dbSelectionData.GetValue();
    const bool wasSaved = !text.empty() && TryPopulate(saved, text, _dbSelectionData.GetKey());

    // A saved selection that is no longer configured gives way to the default. The assignment also
    // empties `Items`, so the merge below starts from nothing.
    _systemData = {FindAsset(saved.SelectedItemId) ? saved.SelectedItemId : _config.DefaultAssetId};
    // Configured assets go in behind the saved ones, and the next loop keeps the first entry of
    // each id. A saved {3, unlocked} thus beats a configured {3, locked}, an asset new to the
    // config enters in its starting state, and a saved id that left the config is dropped.
    for (const ProfileAsset& asset : _config.Assets) {
        saved.Items.push_back({asset.Visual.Id, asset.UnlockSource == ProfileAssetUnlockSource::Default});
    }
    for (const ProfileAssetData& item : saved.Items) {
        if (FindAsset(item.Id) && FindItem(item.Id) == _systemData.Items.end()) {
            _systemData.Items.push_back(item);
        }
    }
    SortItems();
    if (!wasSaved) {
        Save();
    }
}

bool ProfileAssetSubSystem::IsUnlocked() {
    if (!_dbIsUnlocked.GetValue() && HasReached(_config.UnlockLevel)) {
        _dbIsUnlocked.SetValue(true);
        // A category that opens at level 0 was there from the start, so it is not announced as
        // new.
        _dbIsNew.SetValue(_config.UnlockLevel > 0);
    }
    return _dbIsUnlocked.GetValue();
}

ProfileAssetPanelData ProfileAssetSubSystem::GetPanelData() {
    ProfileAssetPanelData panel{IsUnlocked(), _config.UnlockLevel};
    for (const ProfileAssetData& item : _systemData.Items) {
        const ProfileAsset& asset = GetProfileEntryById(item.Id);
        const bool isVisible =
            item.IsUnlocked || _visibleUnownedItemIds.contains(item.Id) || asset.IsFromLevelProgression();
        panel.Entries.push_back({asset, item.Id, item.IsUnlocked, item.IsNew, isVisible});
    }
    return panel;
}

void ProfileAssetSubSystem::ApplySelection(int itemId) {
    _systemData.SelectedItemId = itemId;
    Save();
}

const ProfileAsset& ProfileAssetSubSystem::GetProfileEntryById(int id) const {
    const ProfileAsset* asset = FindAsset(id);
    return asset ? *asset : *FindAsset(_config.DefaultAssetId);
}

const ProfileAsset& ProfileAssetSubSystem::GetRandomEntry() const {
    return _config.Assets[Rng().Range(0, static_cast<int>(_config.Assets.size()))];
}

void ProfileAssetSubSystem::UnlockItemsByLevelProgress() {
    // Asking may itself open the category, so its items can unlock in this same pass.
    if (!IsUnlocked()) {
        return;
    }
    for (ProfileAssetData& item : _systemData.Items) {
        const ProfileAsset& asset = GetProfileEntryById(item.Id);
        // Default assets are included because a saved entry wins over the config: one saved as
        // locked, whose source has since become `Default`, is released here.
        const bool isEarnedByPlay =
            asset.IsFromLevelProgression() || asset.UnlockSource == ProfileAssetUnlockSource::Default;
        if (!item.IsUnlocked && isEarnedByPlay && HasReached(asset.UnlockLevel)) {
            item.IsUnlocked = item.IsNew = true;
            _dbIsNew.SetValue(true);
            _newUnlockedItems.push_back(item.Id);
        }
    }
    Save();
}

void ProfileAssetSubSystem::ClaimProfileAssetById(int itemId, bool canAnimate) {
    auto& items = _systemData.Items;
    const auto item = FindItem(itemId);
    if (item == items.end()) {
        Log::Warning("There is no {} {} to claim", Category(), itemId);
        return;
    }
    if (item->IsUnlocked) {
        return;
    }
    items.erase(item);
    // The item moves to just before the first locked one: with 1 and 2 unlocked and 5 and 7
    // locked, claiming 7 gives 1, 2, 7, 5. The erase has invalidated `item`, so the new entry is
    // built from `itemId`.
    items.insert(std::ranges::find(items, false, &ProfileAssetData::IsUnlocked), {itemId, true, true});
    _dbIsNew.SetValue(true);
    // Without animation the item is still marked as new; it just does not fly to the button.
    if (canAnimate) {
        _newUnlockedItems.push_back(itemId);
    }
    _visibleUnownedItemIds.erase(itemId);
    Save();
}

std::vector<ProfileAssetReward> ProfileAssetSubSystem::GetNewItems() {
    std::vector<ProfileAssetReward> rewards;
    // The exchange empties the list while handing it over, so an unlock is celebrated once.
    for (const int id : std::exchange(_newUnlockedItems, {})) {
        rewards.push_back({Category(), GetProfileEntryById(id).Visual});
    }
    return rewards;
}

bool ProfileAssetSubSystem::HasItemNotification() const {
    return std::ranges::any_of(_systemData.Items, &ProfileAssetData::IsNew);
}

void ProfileAssetSubSystem::ClearItemNotification(int itemId) {
    if (const auto item = FindItem(itemId); item != _systemData.Items.end()) {
        item->IsNew = false;
    }
    Save();
}

void ProfileAssetSubSystem::ClearAllNotifications() {
    ClearButtonNotification();
    ClearRewardItems();
    for (ProfileAssetData& item : _systemData.Items) {
        item.IsNew = false;
    }
    Save();
}

const ProfileAsset* ProfileAssetSubSystem::FindAsset(int id) const {
    const auto asset = std::ranges::find(_config.Assets, id, [](const ProfileAsset& each) { return each.Visual.Id; });
    return asset == _config.Assets.end() ? nullptr : &*asset;
}

std::vector<ProfileAssetData>::iterator ProfileAssetSubSystem::FindItem(int id) {
    return std::ranges::find(_systemData.Items, id, &ProfileAssetData::Id);
}

void ProfileAssetSubSystem::SortItems() {
    // The partition returns the locked tail, and only that is sorted: by source in enum order,
    // then by level. Level progression at 5 comes before level progression at 10, and both before
    // a purchase at 1. Unlocked items keep their order.
    auto locked = std::ranges::stable_partition(_systemData.Items, &ProfileAssetData::IsUnlocked);
    std::ranges::stable_sort(locked, {}, [this](const ProfileAssetData& item) {
        const ProfileAsset& asset = GetProfileEntryById(item.Id);
        return std::pair(asset.UnlockSource, asset.UnlockLevel);
    });
}

void ProfileAssetSubSystem::Save() {
    _dbSelectionData.SetValue(ToJson(_systemData).Dump());
}

} // namespace velkit
