/*
 * Drives an event's home button from the state of its system, the theme and the clock. `Attach`
 * must come first, since `Initialize` and `Show` both read the system. `Show` picks the locked or
 * unlocked face, applies the theme and subscribes to updates, and `Hide` undoes this. On the
 * unlocked face, `SetOpenState` switches between the timer and the call to action, and clock ticks
 * refresh only the time.
 */
#include "Velkit/LiveOps/Buttons/BaseLiveOpsButton.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/LiveOps/Buttons/LiveOpsThemeConfigs.h"
#include "Velkit/LiveOps/LiveOpsTimerText.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/UISystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void BaseLiveOpsButton::Attach(BaseLiveOpsSystem& event, BaseLiveOpsButtonConfigs configs) {
    _LiveOpsSystem = event;
    _baseLiveOpsButtonConfigs = configs;
}

void BaseLiveOpsButton::Initialize() {
    _refs.UnlockingLevelText->SetArgs({UnlockingLevel()});
    _refs.UnlockStateButton->OnClick.Subscribe(*this, [this] { OnUnlockedButtonClick(); });
    _refs.LockedStateButton->OnClick.Subscribe(*this, [this] { OnLockedButtonClick(); });
    // Registers the button as the event's listener, which relies on `Attach` having set the
    // system.
    _LiveOpsSystem->SetButtonListener(*this);
}

void BaseLiveOpsButton::Show(LoadHomeContextType /*context*/) {
    const bool isUnlocked = IsUnlocked();
    SetButtonState(isUnlocked);
    _refs.UnlockingLevelText->SetArgs({UnlockingLevel()});
    // Applied directly, so the look is right at once and does not wait for the next change of
    // theme.
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
    // A locked button follows the theme but not the clock, as its face has no countdown to
    // refresh.
    if (isUnlocked) {
        UpdateButtonView();
        Systems().ClockSystem().StateSubscription().Subscribe(*this);
    }
}

void BaseLiveOpsButton::Hide() {
    // Ends the delayed calls that belong to the shown state, such as a pending pulse of the open
    // button.
    _whileShown.Reset();
    _refs.ButtonObj->SetActive(false);
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
}

void BaseLiveOpsButton::ApplyTheme(ThemeType theme) {
    const ThemeData& data = Systems().ThemeSystem().GetThemeProperty(theme);
    const BaseLiveOpsThemeConfigs& look = data.Get<LiveOpsThemeConfigs>().Events.At(_LiveOpsSystem->LiveOpsType());
    _refs.LockedImg->SetSprite(look.LockedButtonImg);
    _refs.BgImg->SetTint(look.ButtonBgColor);
}

void BaseLiveOpsButton::SetButtonState(bool isUnlocked) {
    // Whether the button appears at all is decided apart from the lock: a locked event can still
    // show its locked face.
    _refs.ButtonObj->SetActive(CanShowButton());
    _refs.LockedStateButton->SetActive(!isUnlocked);
    _refs.UnlockStateButton->SetActive(isUnlocked);
}

void BaseLiveOpsButton::UpdateButtonView() {
    SetOpenState(CanShowOpenState());
    SetTime(_LiveOpsSystem->RemainingTime());
    // A waiting notification fills the ring whatever the progress: at 0.3 it shows 1 with two
    // notifications and 0.3 with none.
    _refs.FillBar->SetFillAmount(NotificationCount() > 0 ? 1 : GetProgress(true));
}

void BaseLiveOpsButton::SetTime(std::int64_t timeRemaining) {
    _refs.TimerText->SetTextData(LiveOpsTimerText(timeRemaining));
}

// `state` chooses between the badge with its call to action and the timer. Availability separately
// decides what the badge and the call say: an exclamation mark with the join text, or a count with
// the claim text. Both are set even while hidden, so they are right when `state` turns true.
void BaseLiveOpsButton::SetOpenState(bool state) {
    const bool isAvailable = _LiveOpsSystem->IsAvailable();
    _refs.NotificationText->SetActive(!isAvailable);
    _refs.Exclamation->SetActive(isAvailable);
    _refs.ProgressObj->SetActive(_LiveOpsSystem->IsInProgress());
    _refs.OpenButtonText->SetKey(isAvailable ? LocalizedTextKeys::Common_Join : LocalizedTextKeys::Common_Claim);
    _refs.NotificationText->SetText(std::to_string(NotificationCount()));
    _refs.InventoryGroup->SetActive(state);
    _refs.TimerBar->SetActive(!state);
    SetOpenButtonState(state);
    _refs.FillBar->SetTint(state ? GreenColor : WhiteColor);
}

void BaseLiveOpsButton::SetOpenButtonState(bool state) {
    _refs.OpenBtn->SetActive(state);
    // Drops a pulse still waiting from an earlier call, so that repeated calls don't stack up and
    // a button just hidden does not start to pulse.
    _callToAction.Kill();
    if (state) {
        // The delay keeps the buttons of a column from pulsing in step.
        _refs.OpenBtnPressed->PlayIdleAnimation();
        _callToAction = tween::DelayedCall(WhileShown(), Rng().Range(0.05f, 1.0f),
                                           [this] { _refs.OpenBtnPressed->PlayCTAAnimation(); });
    }
}

// The base stops at the feedback, so an override that still wants it must call this version.
void BaseLiveOpsButton::OnUnlockedButtonClick() {
    PlayButtonImpact();
}

void BaseLiveOpsButton::OnLockedButtonClick() {
    PlayButtonImpact();
    const std::string text =
        Localized(LocalizedTextKeys::Common_LiveOpsUnlockDescription, {UnlockingLevel(), LiveOpsName()});
    Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{.Text = text}});
}

} // namespace velkit
