#pragma once

#include "Velkit/Profile/Views/ProfilePanelItemView.h"
#include "Velkit/UI/BaseResourceView.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/scroll/ScrollArea.h"

namespace velkit {

struct ProfilePanelViewRefs : BaseResourceViewRefs {
    ProfileAssetCategory PanelItemType = ProfileAssetCategory::Avatar;
    LocalizedTextKeys PanelName = Key::ProfileEditView_Avatar;
    Ref<ui::ScrollArea> Scroll;
    Ref<Node> ItemsRoot;
    /// Stands in for the grid while the category is closed.
    Ref<Node> Blocker;
    Ref<AdaptiveText> NoItemsText;
    Ref<Node> BlurEffect;
};

/// One tab of the edit screen: the grid of a category's assets. A pick lives here until it is saved.
class ProfilePanelView : public BaseResourceView<ProfilePanelViewRefs> {
public:
    static constexpr int ItemsPerRow = 3;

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

/// A small swell that draws the eye to a picture.
tween::Sequence PlayAssetFeedback(Node& picture);

} // namespace velkit
