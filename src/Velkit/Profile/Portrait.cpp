/*
 * Builds a portrait from three stacked images and fills them from visual data. The factory leaves
 * the images hidden and without sprites; a later show call sets a layer's sprite and tint and
 * decides whether it is seen.
 */
#include "Velkit/Profile/Portrait.h"

namespace velkit {

void PortraitNode::Show(const ProfileVisualData& look) {
    Show(ProfileAssetCategory::Avatar, look.Avatar);
    Show(ProfileAssetCategory::Frame, look.Frame);
    Show(ProfileAssetCategory::Badge, look.Badge);
}

void PortraitNode::Show(ProfileAssetCategory category, const ProfileAssetVisual& visual) {
    ui::Image& image = ImageOf(category);
    image.SetSprite(visual.Sprite);
    image.SetTint(visual.Color);
    // A visual without a sprite hides its layer.
    image.SetActive(static_cast<bool>(visual.Sprite));
}

ui::Image& PortraitNode::ImageOf(ProfileAssetCategory category) const {
    return category == ProfileAssetCategory::Avatar  ? *Avatar
           : category == ProfileAssetCategory::Frame ? *Frame
                                                     : *Badge;
}

PortraitNode& widgets::Portrait(Node& parent, float size) {
    auto& portrait = parent.AddChild<PortraitNode>("Portrait").Size(size);
    portrait.Avatar = ui::AddImage(portrait, Sprite()).Stretch().Hidden();
    portrait.Frame = ui::AddImage(portrait, Sprite()).Stretch().Hidden();
    // For a size of 216 the badge is about 91 across, offset by about 82 and -78.
    portrait.Badge = ui::AddImage(portrait, Sprite()).Size(size * 0.42f).At(size * 0.38f, -size * 0.36f).Hidden();
    return portrait;
}

} // namespace velkit
