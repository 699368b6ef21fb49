/*
 * Links on-screen switches to the theme, colour and notification settings. A tap inverts the
 * stored state, lets the derived class apply it, then plays the feedback. Initialize subscribes to
 * the events, and Show copies the system's value into the switch.
 */
#include "Velkit/Game/Settings/SwitchToggle.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Notifications/NotificationSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

namespace velkit {

void SwitchToggle::Initialize() {
    Toggle().OnValueChanged.Subscribe(*this, [this](bool) { OnToggleChanged(); });
}

void SwitchToggle::SetState(bool state) {
    _state = state;
    // The silent setter matters because OnValueChanged leads back to SetState: a change reported
    // from here would invert the state once more.
    Toggle().SetOnSilently(state);
}

void SwitchToggle::SetRowShown(bool isShown) {
    GetNode().Parent()->SetActive(isShown);
}

ui::Toggle& SwitchToggle::Toggle() const {
    // The cast to a reference throws std::bad_cast when the component sits on a node that is not a
    // toggle.
    return dynamic_cast<ui::Toggle&>(GetNode());
}

void SwitchToggle::OnToggleChanged() {
    // The state is inverted before the hook runs, so OnToggleClicked reads the new value from
    // State().
    SetState(!_state);
    OnToggleClicked();
    PlayButtonImpact();
}

void ThemeToggle::Initialize() {
    SwitchToggle::Initialize();
    // Theme changes made elsewhere arrive through ApplyTheme, which calls Show and reads the
    // switch afresh.
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
}

void ThemeToggle::Show() {
    SetRowShown(Systems().ThemeSystem().IsThemeSystemEnabled());
    SetState(Systems().ThemeSystem().IsDarkMode());
}

void ThemeToggle::OnToggleClicked() {
    Systems().ThemeSystem().ApplyThemeToggle(State() ? ThemeType::Dark : ThemeType::Light);
}

void ColorToggle::Show() {
    SetRowShown(Systems().ThemeSystem().IsColorPaletteEnabled());
    SetState(Systems().ThemeSystem().IsColorMode());
}

void ColorToggle::OnToggleClicked() {
    // No value is passed, so the switch matches the palette only if Show has read the current mode
    // beforehand.
    Systems().ThemeSystem().ColorPaletteToggle();
}

void NotificationToggle::Initialize() {
    SwitchToggle::Initialize();
    Engine::Current().FocusChanged.Subscribe(*this, [this](bool isFocused) {
        if (isFocused && IsActiveAndEnabled()) {
            // The permission may have changed while the player was away, and takes a moment to be reported.
            tween::DelayedCall(*this, 0.5f, [this] { OnFocusRegained(); });
        }
    });
}

void NotificationToggle::Show() {
    SetState(Systems().NotificationSystem().NotificationStatus());
}

void NotificationToggle::OnToggleClicked() {
    NotificationSystem& notifications = Systems().NotificationSystem();
    // The returned value replaces the inversion made by OnToggleChanged, and the branch below
    // follows it.
    SetState(notifications.ToggleNotificationsScheduling());
    if (State()) {
        notifications.TryEnableNotifications();
    } else {
        notifications.DisableNotifications();
    }
}

void NotificationToggle::OnFocusRegained() {
    NotificationSystem& notifications = Systems().NotificationSystem();
    if (notifications.NotificationStatus()) {
        notifications.TryEnableNotifications();
        SetState(true);
    } else {
        notifications.DisableNotifications();
    }
}

} // namespace velkit
