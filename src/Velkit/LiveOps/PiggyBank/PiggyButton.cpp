/*
 * Builds the piggy bank's home button and moves it between two looks, filling up and open for
 * breaking. Decorate adds the picture, the animator states and the coin label, and SetOpenState
 * later paints the button from the piggy system. SetUpForAnimation puts back the count from before
 * the level and must come before the collection animation, which counts up from it. While
 * _canSetTrigger is false, SetOpenState leaves the animator alone.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/Buttons/LiveOpsButtonLayout.h"
#include "Velkit/UI/UISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

namespace {

constexpr auto PiggyIdleKey = "Idle";
constexpr auto PiggyIconJumpKey = "Jump";

/// Three coins drop into the slot, and the piggy gulps each.
Clip CollectingClip(ui::Node& art, ui::Image& piggy) {
    Clip clip;
    // One track holds all three gulps, so their keys must rise in time. The first gulp ends at
    // 0.78 s and the second starts at 0.84 s.
    Keyframes gulps{{0, 1}};
    for (const float at : {0.1f, 0.42f, 0.74f}) {
        auto& coin = widgets::Picture(art, "common/coin", 72).At(0, 30).Scaled(0);
        coin.SetAsFirstSibling();
        clip.Scale(coin, {{at, 0}, {at + 0.15f, 1, Ease::OutBack}, {at + 0.45f, 1}, {at + 0.5f, 0}});
        clip.MoveY(coin, {{at, 110}, {at + 0.2f, 130}, {at + 0.45f, 0, Ease::InQuad}});
        // The gulp starts just before the coin lands: the coin of 0.1 s lands at 0.55 s, and the
        // piggy swells from 0.52 s to 0.62 s.
        gulps.insert(gulps.end(), {{at + 0.42f, 1}, {at + 0.52f, 1.16f}, {at + 0.68f, 1}});
    }
    return clip.Scale(piggy, gulps);
}

void Decorate(PiggyButton& button) {
    BaseLiveOpsButtonRefs& refs = button.Refs();
    auto& piggy = widgets::Picture(*refs.Art, "piggy/piggy", 172);
    // The movement ends at 0.55 s and the clip lasts 1.8 s, which leaves a rest of 1.25 s between
    // jumps.
    const Clip jump = Clip()
                          .MoveY(piggy, {{0, 0}, {0.2f, 26, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
                          .Rotate(piggy, {{0, 0}, {0.2f, 8}, {0.4f, -4}, {0.55f, 0}})
                          .Lasting(1.8f)
                          .Loop();
    Animator& animator = refs.Art->Add<Animator>().AddState(PiggyIdleKey).AddState(PiggyIconJumpKey, jump);
    animator.AddState(PiggyButton::CollectionKey, CollectingClip(*refs.Art, piggy));

    // The coin label takes the time's place on the same bar, so hiding the bar hides the count as
    // well.
    refs.TimerText->SetActive(false);
    button.SetCollectable(animator,
                          widgets::Label(*refs.TimerBar, "", {.Size = 42, .Ink = ink::White}).Stretch({16, 0, 16, 0}));
}

} // namespace

Template<BaseLiveOpsButton> PiggyButton::TemplateFor(PiggyBankSystem& event) {
    return LiveOpsButtonTemplate<PiggyButton>(event, ButtonDirectionEnums::Right, Decorate);
}

void PiggyButton::Hide() {
    BaseLiveOpsAnimationButton::Hide();
    // The call that sets this back is tied to WhileShown(), so a button hidden in mid-animation is
    // reset here. Otherwise SetOpenState would go on skipping its triggers.
    _canSetTrigger = true;
}

float PiggyButton::GetProgress(bool /*isCurrentProgress*/) const {
    return Piggy().CurrentPiggyData().ShareOf(Piggy().CurrentCoinsInPiggy());
}

void PiggyButton::ShowCoins(int coins) {
    _KeysText->SetText(fmt::format("{} / {}", coins, Piggy().CurrentPiggyData().MaxCapacity));
}

// Leaves the fill amount to its callers, which either set it at once or tween it.
void PiggyButton::SetOpenState(bool state) {
    _refs.ProgressObj->SetActive(!Piggy().IsUnavailable());
    ShowCoins(Piggy().CurrentCoinsInPiggy());
    SetOpenButtonState(state);
    _refs.TimerBar->SetActive(!state);
    _refs.OpenButtonText->SetKey(Key::PiggyBank_Break);
    _refs.FillBar->SetTint(state ? GreenColor : WhiteColor);
    // AnimateOpenState gets here at 1.3 s, while the last gulp runs until 1.42 s. A trigger now
    // would cut it short.
    if (_canSetTrigger) {
        _Animator->SetTrigger(state ? PiggyIconJumpKey : PiggyIdleKey);
    }
    ChangeExclamationState(Piggy().CanShowNotification());
}

void PiggyButton::ChangeExclamationState(bool state) {
    _refs.Exclamation->SetActive(state);
    _refs.InventoryGroup->SetActive(state);
    _refs.NotificationText->SetActive(false);
}

void PiggyButton::OnUnlockedButtonClick() {
    BaseLiveOpsAnimationButton::OnUnlockedButtonClick();
    Systems().UISystem().ShowView({Views::PiggyView});
    // Comes before the mark is worked out again, so that the answer takes this viewing into
    // account.
    Piggy().NotificationShown();
    ChangeExclamationState(Piggy().CanShowNotification());
}

// With 500 coins now and 60 of them just earned, the button shows 440. It takes the closed look
// even if the piggy can now be broken, so that the change is seen during the animation.
void PiggyButton::SetUpForAnimation() {
    _prevCoins = Piggy().CurrentCoinsInPiggy() - Piggy().ProgressEarned();
    ShowCoins(_prevCoins);
    _refs.FillBar->SetFillAmount(Piggy().CurrentPiggyData().ShareOf(_prevCoins));
    ChangeExclamationState(false);
    SetOpenButtonState(false);
    _refs.TimerBar->SetActive(true);
}

void PiggyButton::PlayButtonCollectionAnimation(LoadHomeContextType context) {
    if (context == LoadHomeContextType::LevelComplete) {
        SetupCollectionAnimation(Piggy().ProgressEarned());
        return;
    }
    _refs.FillBar->SetFillAmount(GetProgress(true));
    SetOpenState(CanShowOpenState());
}

void PiggyButton::SetupCollectionAnimation(int /*progress*/) {
    _canSetTrigger = false;
    _Animator->SetTrigger(CollectionKey);
    // From 1.3 s the fill takes 0.3 s and the count 0.4 s, so both are done at 1.7 s, when the
    // animator is given its resting state.
    tween::DelayedCall(WhileShown(), 1.3f, [this] { AnimateOpenState(GetProgress(true)); });
    tween::DelayedCall(WhileShown(), 1.7f, [this] {
        _Animator->SetTrigger(CanShowOpenState() ? PiggyIconJumpKey : PiggyIdleKey);
        _canSetTrigger = true;
    });
}

void PiggyButton::AnimateOpenState(float targetProgress) {
    tween::Kill(*_refs.FillBar);
    tween::Fill(_refs.FillBar, targetProgress, 0.3f).Ease(Ease::Linear);
    SetOpenState(CanShowOpenState());
    // Starts after SetOpenState, which has just written the final count.
    tween::Int(WhileShown(), _prevCoins, Piggy().CurrentCoinsInPiggy(), 0.4f, [this](int coins) { ShowCoins(coins); });
    PopOpenButton();
}

} // namespace velkit
