#pragma once

#include "Velkit/Profile/ProfileAssetCategory.h"
#include "Velkit/Profile/ProfileVisualData.h"
#include "engine/ui/Image.h"

namespace velkit {

/// An avatar in its frame, with a badge on its corner.
struct PortraitNode : ui::Placeable<PortraitNode> {
    void Show(const ProfileVisualData& look);
    void Show(ProfileAssetCategory category, const ProfileAssetVisual& visual);
    ui::Image& ImageOf(ProfileAssetCategory category) const;

    Ref<ui::Image> Avatar;
    Ref<ui::Image> Frame;
    Ref<ui::Image> Badge;
};

namespace widgets {
PortraitNode& Portrait(Node& parent, float size);
}

} // namespace velkit
