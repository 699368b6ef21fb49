/*
 * Declares the profile edit popup and the references its layout fills in. The view keeps little
 * state of its own: the open tab and the running bounce of the name.
 */
#pragma once

#include "Velkit/Profile/Portrait.h"
#include "Velkit/Profile/Views/ProfilePanelTabButton.h"
#include "Velkit/Profile/Views/ProfilePanelView.h"
#include "Velkit/Profile/Views/ProfileSaveButton.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

// One category's tab button, its badge and its panel, which belong together.
struct ProfileTab {
    Ref<ProfilePanelTabButton> Button;
    Ref<Node> Notification;
    Ref<ProfilePanelView> Panel;
};

struct ProfileEditViewRefs : BasePopUpViewRefs {
    Ref<PortraitNode> Preview;
    Ref<AdaptiveText> UsernameText;
    Ref<ui::Button> ChangeNameButton;
    Ref<ProfileSaveButton> SaveButton;
    // In the order of the row; the view addresses tabs by their index here.
    std::vector<ProfileTab> Tabs;
};

/// Where the player picks an avatar, a frame and a badge. Its model says whether to bounce the name.
class ProfileEditView : public BasePopUpView<ProfileEditViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void InitializeButtons() override;
    void HandleSelectedTabButton(std::size_t index);
    void OnPicked(ProfileAssetCategory category, const ProfileAssetVisual& visual);
    void TryUnlockSaveButton();
    void ShowName(bool bounce);
    void Save();
    void Leave();

    // Must stay a valid index into Tabs, as Hide and the next tab change use it unchecked.
    std::size_t _selectedPanelIndex = 0;
    // Kept so that ShowName can stop it before starting another.
    Tween _boopTween;
};

} // namespace velkit
