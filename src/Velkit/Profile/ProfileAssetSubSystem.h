#pragma once

#include "Velkit/Profile/ProfileConfigs.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

struct ProfileAssetData {
    int Id = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    RECORD_FIELDS(Id, IsUnlocked, IsNew);
};

/// What is saved of one category.
struct ProfileAssetCategoryData {
    int SelectedItemId = 0;
    std::vector<ProfileAssetData> Items;
    RECORD_FIELDS(SelectedItemId, Items);
};

struct ProfileAssetReward {
    ProfileAssetCategory Category = ProfileAssetCategory::Avatar;
    ProfileAssetVisual Visual;
};

struct ProfileAssetPanelEntry : ProfileAsset {
    int Id = 0;
    bool IsUnlocked = false;
    bool IsNewlyUnlocked = false;
    bool IsVisible = false;
};

struct ProfileAssetPanelData {
    bool IsUnlocked = false;
    int UnlockingLevel = 0;
    std::vector<ProfileAssetPanelEntry> Entries;
};

/// The avatars, the frames or the badges: which are unlocked, which are new, and which is worn.
class ProfileAssetSubSystem final : public Object {
public:
    explicit ProfileAssetSubSystem(ProfileAssetSystemConfig config);

    void Initialize();
    ProfileAssetCategory Category() const { return _config.Category; }
    /// Opens the category if its level has been reached.
    bool IsUnlocked();
    ProfileAssetPanelData GetPanelData();

    int CurrentSelectedId() const { return _systemData.SelectedItemId; }
    bool IsSelectionChanged(int itemId) const { return itemId != CurrentSelectedId(); }
    void ApplySelection(int itemId);
    void SetDefaultSelection() { ApplySelection(_config.DefaultAssetId); }
    const ProfileAsset& GetSelection() const { return GetProfileEntryById(CurrentSelectedId()); }
    /// The default asset stands in for an id that is not configured.
    const ProfileAsset& GetProfileEntryById(int id) const;
    const ProfileAsset& GetRandomEntry() const;

    void UnlockItemsByLevelProgress();
    void ClaimProfileAssetById(int itemId, bool canAnimate);
    /// Shows a locked asset, because a running event offers it.
    void AddItemToSelectionList(int itemId) { _visibleUnownedItemIds.insert(itemId); }
    void RemoveAllItemsFromSelectionList() { _visibleUnownedItemIds.clear(); }

    /// Assets that the profile button has yet to celebrate. Getting them forgets them.
    bool HasNewItems() const { return !_newUnlockedItems.empty(); }
    std::vector<ProfileAssetReward> GetNewItems();
    void ClearRewardItems() { _newUnlockedItems.clear(); }

    bool HasCategoryNotification() const { return _dbIsNew.GetValue(); }
    bool HasItemNotification() const;
    bool HasNotification() const { return HasCategoryNotification() || HasItemNotification(); }
    void ClearButtonNotification() { _dbIsNew.SetValue(false); }
    void ClearItemNotification(int itemId);
    void ClearAllNotifications();

private:
    const ProfileAsset* FindAsset(int id) const;
    std::vector<ProfileAssetData>::iterator FindItem(int id);
    void SortItems();
    void Save();

    ProfileAssetSystemConfig _config;
    DBString _dbSelectionData;
    DBBool _dbIsUnlocked;
    DBBool _dbIsNew;
    ProfileAssetCategoryData _systemData;
    std::vector<int> _newUnlockedItems;
    std::set<int> _visibleUnownedItemIds;
};

} // namespace velkit
