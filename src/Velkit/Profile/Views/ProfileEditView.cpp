/*
 * Runs the profile edit popup: picks change the preview at once but are stored only by Save. Show
 * resets the panels, opens the first tab and sets the save button; after that, each pick passes
 * through OnPicked, which updates the portrait and checks the button again. Save and the close
 * button both end in Leave, which clears seen marks, closes the popup and refreshes the home
 * page's profile button.
 */
#include "Velkit/Profile/Views/ProfileEditView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void ProfileEditView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    ShowName(ModelAs<bool>(model));
    _viewRefs.Preview->Show(ProfileSystem::Get().GetUserProfile());
    for (const ProfileTab& tab : _viewRefs.Tabs) {
        tab.Panel->Reset();
        // Read after the reset of the same panel. The first tab's badge goes off again just below,
        // since opening a tab clears its mark.
        tab.Notification->SetActive(tab.Panel->Assets().HasCategoryNotification());
    }
    // Also hides the panel left selected from the last showing, whose index Hide keeps.
    HandleSelectedTabButton(0);
    TryUnlockSaveButton();
}

void ProfileEditView::Hide() {
    _viewRefs.Tabs[_selectedPanelIndex].Panel->Hide();
    BasePopUpView::Hide();
}

void ProfileEditView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { Leave(); });
    OnTap(_viewRefs.SaveButton->Button, [this] { Save(); });
    OnTap(_viewRefs.ChangeNameButton, [this] {
        Systems().UISystem().ShowView(
            {Views::ProfileNameChangePopupView, Action(Bind(*this, [this] { ShowName(true); }))});
    });
    for (std::size_t i = 0; i < _viewRefs.Tabs.size(); ++i) {
        const ProfileTab& tab = _viewRefs.Tabs[i];
        OnTap(tab.Button->Button(), [this, i] { HandleSelectedTabButton(i); });
        // The category is copied into the callback, so a pick from a panel that serves frames
        // arrives as a frame without asking the panel again.
        tab.Panel->Picked.Subscribe(*this, [this, category = tab.Panel->Refs().PanelItemType](const auto& visual) {
            OnPicked(category, visual);
        });
    }
}

void ProfileEditView::HandleSelectedTabButton(std::size_t index) {
    // The exchange stores the new index and yields the old one. Hiding comes before showing, so
    // choosing the same index again, as the first Show does with 0, still ends with the panel
    // visible.
    _viewRefs.Tabs[std::exchange(_selectedPanelIndex, index)].Panel->Hide();
    for (std::size_t i = 0; i < _viewRefs.Tabs.size(); ++i) {
        // The open tab is the one that cannot be tapped; ProfilePanelTabButton takes that as the
        // sign to draw itself chosen.
        _viewRefs.Tabs[i].Button->SetInteractable(i != index);
    }
    const ProfileTab& selected = _viewRefs.Tabs[index];
    selected.Panel->Show();
    selected.Panel->Assets().ClearButtonNotification();
    selected.Notification->SetActive(false);
}

void ProfileEditView::OnPicked(ProfileAssetCategory category, const ProfileAssetVisual& visual) {
    PortraitNode& preview = *_viewRefs.Preview;
    preview.Show(category, visual);
    // A frame swells together with what it holds.
    PlayAssetFeedback(category == ProfileAssetCategory::Frame ? static_cast<Node&>(preview)
                                                              : preview.ImageOf(category));
    TryUnlockSaveButton();
}

// One changed panel is enough: a new frame with the old avatar and badge still turns the label to
// Save.
void ProfileEditView::TryUnlockSaveButton() {
    const bool isChanged =
        std::ranges::any_of(_viewRefs.Tabs, [](const ProfileTab& tab) { return tab.Panel->IsSelectionChanged(); });
    _viewRefs.SaveButton->SetInteractable(isChanged);
    _viewRefs.SaveButton->SetLabel(isChanged ? Key::Common_Save : Key::Common_Continue);
}

void ProfileEditView::ShowName(bool bounce) {
    AdaptiveText& name = *_viewRefs.UsernameText;
    name.SetText(ProfileSystem::Get().Names().ShownName());
    // Stops a bounce still running, whose OnKill puts the scale back to 1, so the next one starts
    // from the normal size. A full bounce takes 0.12 + 0.1 + 0.14 = 0.36 seconds.
    _boopTween.Kill();
    if (bounce) {
        _boopTween = tween::Sequence(name)
                         .Append(tween::Scale(name, 1.15f, 0.12f).Ease(Ease::OutBack))
                         .Append(tween::Scale(name, 0.95f, 0.1f).Ease(Ease::InOutSine))
                         .Append(tween::Scale(name, 1.0f, 0.14f).Ease(Ease::OutBack))
                         .OnKill([&name] { name.SetLocalScale(1); });
    }
}

// The selections are saved before Leave, because Leave updates the profile button on the home
// page.
void ProfileEditView::Save() {
    for (const ProfileTab& tab : _viewRefs.Tabs) {
        tab.Panel->SaveSelection();
    }
    Leave();
}

void ProfileEditView::Leave() {
    // The marks of a tab that was never opened stay for next time.
    for (const ProfileTab& tab : _viewRefs.Tabs) {
        // Opening a tab clears its category mark, so this holds for tabs that were opened and for
        // those that had no mark to begin with.
        if (!tab.Panel->Assets().HasCategoryNotification()) {
            tab.Panel->Assets().ClearAllNotifications();
        }
    }
    Close();
    HomePage().UpdateProfileMenuButton(LoadHomeContextType::None);
}

} // namespace velkit
