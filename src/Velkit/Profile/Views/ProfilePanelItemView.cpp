/*
 * Builds one cell of a profile panel's grid and draws its state. Data has to be filled in before
 * UpdateItemViewVisuals, which reads the sprite, tint, lock and tag from it and takes the
 * selection from the caller.
 */
#include "Velkit/Profile/Views/ProfilePanelItemView.h"

#include "Velkit/Profile/ProfileThemeConfigs.h"
#include "engine/tween/Tweens.h"

namespace velkit {

ProfilePanelItemView& ProfilePanelItemView::Create(Node& grid, ProfileAssetCategory category, int id) {
    auto& button = ui::AddButton(grid, fmt::format("{}{}", category, id));
    auto& cell = button.Add<ProfilePanelItemView>();
    cell.SelectButton = button;

    widgets::ProfilePlate(button,
                          category == ProfileAssetCategory::Avatar ? &ProfileThemeConfigs::ProfileBase1
                                                                   : &ProfileThemeConfigs::ProfileBase2,
                          64)
        .Named("IconBase")
        .Stretch();
    // Avatars nearly fill the cell, with a margin of 4; frames and badges stand 24 in from the
    // edge.
    cell._icon = ui::AddImage(button, Sprite()).Stretch(category == ProfileAssetCategory::Avatar ? 4 : 24);

    // The ring reaches 4 beyond the cell, so its radius is the plate's 64 plus 4, which keeps the
    // corners parallel.
    cell._selection = widgets::SelectionRing(button, 68).Stretch(-4);
    cell._lockIcon = widgets::Picture(button, "common/lock", 116).At(Anchor::BottomRight, {-44, 48}, Anchor::Center);
    cell._newTag =
        widgets::TextBadge(button, Key::Common_New, UIColor::Red, 72).At(Anchor::Top, {0, -8}, Anchor::Center);
    return cell;
}

void ProfilePanelItemView::UpdateItemViewVisuals(bool isCategoryUnlocked, bool isSelected) {
    GetNode().SetActive(isCategoryUnlocked && Data.IsVisible);
    _icon->SetSprite(Data.Visual.Sprite);
    _icon->SetTint(Data.Visual.Color.WithAlpha(Data.IsUnlocked ? 1 : 0.5f));
    _selection->SetActive(isSelected);
    // Only the selected cell is closed to taps. A locked one, drawn at half opacity, still takes
    // them.
    SelectButton->SetInteractable(!isSelected);
    _lockIcon->SetActive(!Data.IsUnlocked);
    _newTag->SetActive(Data.IsNewlyUnlocked && !isSelected);
}

void ProfilePanelItemView::ShakeLock() {
    tween::Kill(*_lockIcon);
    // A shake stopped halfway leaves the lock tilted, so it is straightened before the next one
    // starts.
    _lockIcon->SetLocalEuler({});
    tween::ShakeRotation(_lockIcon, 0.55f, Vec3(0, 0, 40), {.Vibrato = 20});
}

} // namespace velkit
