#pragma once

#include "Velkit/Profile/ProfileAssetSubSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

/// One asset in a panel's grid.
class ProfilePanelItemView : public Component {
public:
    /// Its button is named after the category and the id, as in "Avatar3".
    static ProfilePanelItemView& Create(Node& grid, ProfileAssetCategory category, int id);

    void UpdateItemViewVisuals(bool isCategoryUnlocked, bool isSelected);
    void ShakeLock();

    ProfileAssetPanelEntry Data;
    Ref<ui::Button> SelectButton;

private:
    Ref<ui::Image> _icon;
    Ref<Node> _selection;
    Ref<Node> _lockIcon;
    Ref<Node> _newTag;
};

} // namespace velkit
