/*
 * Builds the home page's profile button, draws the player's look on it and announces profile news
 * by an alert badge or a reward animation. Both public update methods lead to
 * `UpdateNotification`, each with its own closing action, which runs at once or when the animation
 * completes. A tap opens the unlock popup or the edit popup, or shows a floater naming the level
 * still to be reached.
 */
#include "Velkit/Profile/ProfileButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/Profile/Views/ProfileMenuRewardAnimationController.h"
#include "Velkit/UI/Feedback/ButtonClick.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

ProfileButton& ProfileButton::Create(Node& parent) {
    auto& root = ui::AddButton(parent, "Profile").Size(216);
    auto& button = root.Add<ProfileButton>();
    button._button = root;
    button._buttonClickEffect = root.Add<ButtonClick>();
    button._portrait = widgets::Portrait(root, 216);
    button._inventoryGroup = widgets::AlertBadge(root).Hidden();
    // Created last, because the controller takes the finished portrait.
    button._animationController = ProfileMenuRewardAnimationController::Create(root, *button._portrait);
    return button;
}

void ProfileButton::Initialize() {
    _button->OnClick.Subscribe(*this, [this] { OnClick(); });
    Show();
}

void ProfileButton::Show() {
    StopRewardAnimation();
    // Must come before `DrawLook`: with the profile disabled this call puts the default selections
    // back, and those are then drawn.
    _buttonClickEffect->SetEnabled(ProfileSystem::Get().IsProfileEnabled());
    DrawLook();
}

int ProfileButton::UnlockingLevel() const {
    return ProfileSystem::Get().UnlockLevel();
}

void ProfileButton::UpdateProfileMenuButton(LoadHomeContextType context) {
    DrawLook();
    // The profile is also opened from this button, outside home's queue.
    UpdateNotification(context, [] { Systems().PopupSystem().ViewClosed({Views::ProfileUnlockPopupView}); });
}

void ProfileButton::UpdateProfileButtonNotification(LoadHomeContextType context) {
    // `StepOut` is evaluated now and not when the animation ends, so the closing call names the
    // step that was out when this update began.
    UpdateNotification(
        context, [step = Systems().PopupSystem().StepOut()] { Systems().PopupSystem().ExecutePopupsQueue(step); });
}

void ProfileButton::UpdateNotification(LoadHomeContextType context, Action moveHomeOn) {
    ProfileSystem& profile = ProfileSystem::Get();
    const bool hasNews = profile.CanShowNotification();
    // A completed level takes the animated path even with no new items; the reward list is then
    // empty and the closing action still waits for completion.
    if (context == LoadHomeContextType::LevelComplete || profile.HasNewItems()) {
        PlayRewardAnimation(hasNews, std::move(moveHomeOn));
    } else {
        SetNotification(hasNews);
        moveHomeOn();
    }
}

void ProfileButton::OnClick() {
    ProfileSystem& profile = ProfileSystem::Get();
    if (!profile.IsProfileEnabled()) {
        return;
    }
    PlayButtonImpact();
    IUISystem& views = Systems().UISystem();
    if (!profile.IsUnlocked()) {
        const std::string text = Localized(Key::Common_LiveOpsUnlockDescription,
                                           {UnlockingLevel(), Localized(Key::ProfileEditView_Heading)});
        views.ShowView({Views::GameFloaterView, FloaterData{.Text = text}});
        return;
    }

    StopRewardAnimation();
    // Items still waiting to fly are dropped, or they would play once the profile closes. Their
    // `IsNew` flags stay, so the notification is not lost.
    profile.ClearRewardItems();
    if (profile.CanShowProfileUnlockPopup()) {
        views.ShowView({Views::ProfileUnlockPopupView, 0.0f});
    } else {
        views.ShowView({Views::ProfileEditPopupView, false});
    }
}

void ProfileButton::DrawLook() {
    ProfileVisualData look = ProfileSystem::Get().GetUserProfile();
    // An empty visual hides the portrait's badge layer, so the button shows the avatar and frame
    // alone.
    look.Badge = {};
    _portrait->Show(look);
}

void ProfileButton::PlayRewardAnimation(bool hasNews, Action moveHomeOn) {
    ProfileSystem& profile = ProfileSystem::Get();
    // The old tween has to end before `_arcSequence` is replaced, or two flights would share one
    // controller.
    StopRewardAnimation();
    Systems().GameMenuSystem().SetBlockerState(profile.ProfileConfig().CanBlockInteractionOnProfileButtonAnimation);
    // `GetNewItems` empties the pending lists, so a later update does not fly the same items
    // again.
    _arcSequence =
        _animationController->AnimateRewardItems(profile.GetNewItems()).OnComplete([this, hasNews, moveHomeOn] {
            _animationController->Clear();
            SetNotification(hasNews);
            // Lifted first: the next step may raise the blocker for itself.
            Systems().GameMenuSystem().SetBlockerState(false);
            moveHomeOn();
        });
}

void ProfileButton::StopRewardAnimation() {
    _arcSequence.Kill();
    _animationController->Clear();
}

} // namespace velkit
