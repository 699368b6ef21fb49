#pragma once

#include "Velkit/Profile/ProfileAssetCategory.h"
#include "Velkit/Profile/ProfileVisualData.h"

namespace velkit {

NAMED_ENUM(ProfileAssetUnlockSource, Default, LevelProgression, Purchase, Event, BattlePass);

/// An avatar, frame or badge. It is known by its visual's id.
struct ProfileAsset {
    ProfileAssetVisual Visual;
    int UnlockLevel = 0;
    ProfileAssetUnlockSource UnlockSource = ProfileAssetUnlockSource::Default;

    bool IsFromLevelProgression() const { return UnlockSource == ProfileAssetUnlockSource::LevelProgression; }
    RECORD_FIELDS(Visual, UnlockLevel, UnlockSource);
};

struct ProfileAssetSystemConfig {
    ProfileAssetCategory Category = ProfileAssetCategory::Avatar;
    int DefaultAssetId = 0;
    /// The level at which the category opens.
    int UnlockLevel = 0;
    std::vector<ProfileAsset> Assets;
    RECORD_FIELDS(Category, DefaultAssetId, UnlockLevel, Assets);
};

struct ProfileNameSystemConfig {
    /// In coins.
    int NameChangeCost = 0;
    int MinNameLength = 0;
    int MaxNameLength = 0;
    std::vector<std::string> DefaultNames;
    /// Keeps a warning back until the player tries to save.
    bool DisplayWarningOnButtonClick = false;
    RECORD_FIELDS(NameChangeCost, MinNameLength, MaxNameLength, DefaultNames, DisplayWarningOnButtonClick);
};

/// assets/config/ProfileConfigs.json.
struct ProfileConfigs {
    bool IsProfileEnabled = true;
    int UnlockLevel = 0;
    /// Whether home asks for a name once the profile has opened.
    bool CanForceShowPopup = false;
    float UnlockPopupDelay = 0;
    /// Fades the list out at its foot.
    bool ShowPanelBlurEffect = false;
    bool CanBlockInteractionOnProfileButtonAnimation = false;
    velkit::ProfileNameSystemConfig ProfileNameSystemConfig;
    std::vector<ProfileAssetSystemConfig> ProfileAssetSystemConfigs;
    RECORD_FIELDS(IsProfileEnabled, UnlockLevel, CanForceShowPopup, UnlockPopupDelay, ShowPanelBlurEffect,
                  CanBlockInteractionOnProfileButtonAnimation, ProfileNameSystemConfig, ProfileAssetSystemConfigs);
};

} // namespace velkit
