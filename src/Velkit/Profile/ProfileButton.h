#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Profile/Portrait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace velkit {

class ProfileMenuRewardAnimationController;

/// The player's face on the home page. It opens the profile, and is where new assets fly to.
class ProfileButton : public Component {
public:
    /// Its button is named "Profile".
    static ProfileButton& Create(Node& parent);
    ui::Button& Root() const { return *_button; }

    void Initialize();
    void Show();
    int UnlockingLevel() const;
    void SetNotification(bool state) { _inventoryGroup->SetActive(state); }

    /// As the profile closes. It ends by moving the popups queue on when the queue opened the profile, through its
    /// unlock popup, or has nothing out.
    void UpdateProfileMenuButton(LoadHomeContextType context);
    /// Home's step for the profile: it ends by moving the popups queue on.
    void UpdateProfileButtonNotification(LoadHomeContextType context);

private:
    /// A flight that outlived the page would run the remaining home steps over a level.
    void OnDisable() override { _arcSequence.Kill(); }

    void OnClick();
    void DrawLook();
    void UpdateNotification(LoadHomeContextType context, Action moveHomeOn);
    void PlayRewardAnimation(bool hasNews, Action moveHomeOn);
    void StopRewardAnimation();

    Ref<ui::Button> _button;
    Ref<Component> _buttonClickEffect;
    Ref<PortraitNode> _portrait;
    Ref<Node> _inventoryGroup;
    Ref<ProfileMenuRewardAnimationController> _animationController;
    Tween _arcSequence;
};

} // namespace velkit
