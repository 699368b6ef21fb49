#pragma once

#include "Velkit/Profile/Views/ProfilePanelItemView.h"
#include "Velkit/UI/BaseResourceView.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/scroll/ScrollArea.h"

namespace velkit {

/// assets/config/ProfilePanelViewConfig.json: the timings of a panel's scrolls and swells.
struct ProfilePanelViewConfig {
    float DurationOfDelayInEachScrollInFocus = 0.3f;
    float DurationOfEachRowScroll = 0.1f;
    float MaxScrollDuration = 0.75f;
    float BoopAllNewItemsDelay = 0.05f;
    int ItemsPerRow = 3;
    /// Added to a picture's scale at the height of its swell.
    float Scale = 0.015f;
    float ScaleOutTime = 0.2f;
    float ScaleBackTime = 0.2f;

    static const ProfilePanelViewConfig& Get();

    RECORD_FIELDS(DurationOfDelayInEachScrollInFocus, DurationOfEachRowScroll, MaxScrollDuration, BoopAllNewItemsDelay,
                  ItemsPerRow, Scale, ScaleOutTime, ScaleBackTime);
};

struct ProfilePanelViewRefs : BaseResourceViewRefs {
    ProfileAssetCategory PanelItemType = ProfileAssetCategory::Avatar;
    LocalizedTextKeys PanelName = Key::ProfileEditView_Avatar;
    Ref<ui::ScrollArea> Scroll;
    Ref<Node> ItemsRoot;
    /// Stand in for the grid while the category is closed.
    Ref<Node> Blocker;
    Ref<ui::Panel> NoItemsBackground;
    Ref<AdaptiveText> NoItemsText;
    Ref<Node> BlurEffect;
};

/// One tab of the edit screen: the grid of a category's assets. A pick lives here until it is saved.
class ProfilePanelView : public BaseResourceView<ProfilePanelViewRefs> {
public:
    ProfileAssetSubSystem& Assets() const;

    /// Drops the pick, and brings the cells in line with what is saved.
    void Reset();
    void Show(const std::any& model = {}) override;
    void Hide() override;

    bool IsSelectionChanged() const { return Assets().IsSelectionChanged(_pickedId); }
    void SaveSelection() { Assets().ApplySelection(_pickedId); }

    Signal<const ProfileAssetVisual&> Picked;

private:
    void InitializeButtons() override;
    void UpdateVisuals();
    void OnItemClicked(ProfilePanelItemView& cell);
    void FocusItemAtIndex(int targetIndex, bool hasDelay);
    void BoopAllNewItems();

    OrderedMap<int, Ref<ProfilePanelItemView>> _viewsById;
    /// The visible cells, in the order of the grid.
    std::vector<Ref<ProfilePanelItemView>> _shownCells;
    int _pickedId = 0;
    bool _hasFocusedNewUnlocks = false;
    Tween _scrollTween;
};

/// A small swell that draws the eye to a picture, from the scale it was made with and back to it.
tween::Sequence PlayAssetFeedback(Node& picture, float recordedScale = 1);

} // namespace velkit
