/*
 * Replays the points of the last level on a home button: it first shows the old progress, then
 * plays the collection, and finally fills the bar to the current value. `SetCollectable` must have
 * supplied the animator and the text before the collection plays.
 */
#include "Velkit/LiveOps/Buttons/BaseLiveOpsAnimationButton.h"

#include "engine/ui/UiTweens.h"

namespace velkit {

void BaseLiveOpsAnimationButton::SetCollectable(Animator& animator, AdaptiveText& keysText) {
    _Animator = animator;
    _KeysText = keysText;
}

void BaseLiveOpsAnimationButton::Show(LoadHomeContextType context) {
    // The base paints the current progress, so it has to run before the button is set back to the
    // earlier one.
    BaseLiveOpsButton::Show(context);
    if (context == LoadHomeContextType::LevelComplete && _LiveOpsSystem->ProgressEarned() > 0 && IsUnlocked()) {
        SetUpForAnimation();
    }
}

void BaseLiveOpsAnimationButton::PlayButtonCollectionAnimation(LoadHomeContextType context) {
    if (context == LoadHomeContextType::LevelComplete) {
        SetupCollectionAnimation(_LiveOpsSystem->ProgressEarned());
        return;
    }
    // Without a finished level there is nothing to replay, so the bar jumps to its current value.
    _refs.FillBar->SetFillAmount(GetProgress(true));
    SetOpenState(NotificationCount() > 0);
}

void BaseLiveOpsAnimationButton::SetupCollectionAnimation(int progress) {
    _Animator->SetTrigger(CollectionKey);
    _KeysText->SetText(fmt::format("+{}", progress));
    // Owned by the shown state, so hiding the button within the 1.5 seconds cancels the call.
    tween::DelayedCall(WhileShown(), 1.5f, [this] { AnimateOpenState(GetProgress(true)); });
}

void BaseLiveOpsAnimationButton::SetUpForAnimation() {
    _refs.FillBar->SetFillAmount(GetProgress(false));
    SetOpenState(false);
}

void BaseLiveOpsAnimationButton::AnimateOpenState(float targetProgress) {
    SetOpenState(NotificationCount() > 0);
    PopOpenButton();
    SetTime(_LiveOpsSystem->RemainingTime());
    tween::Fill(*_refs.FillBar, targetProgress, 0.4f).Ease(Ease::Linear);
}

void BaseLiveOpsAnimationButton::PopOpenButton() {
    _refs.OpenBtn->SetLocalScale(0.5f);
    tween::Scale(_refs.OpenBtn, 1.0f, 0.3f).Ease(Ease::OutBack);
}

} // namespace velkit
