/*
 * Brings the popup in by stages: AnimateIn hides the card and fades the overlay, and after the
 * model's delay RevealCard pops the card and selects the name field. InitializeButtons records
 * _restY, the height that later moves rise from and return to, so it must run before the card
 * first moves. A successful save and the close button both lead to the edit screen.
 */
#include "Velkit/Profile/Views/ProfileUnlockPopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float MoveSeconds = 0.25f;
constexpr float TypingRise = 240;
constexpr float AutoReturnDelay = 0.4f;

} // namespace

void ProfileUnlockPopupView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    _viewRefs.Portrait->Show(ProfileSystem::Get().GetUserProfile());
    // The card comes after the overlay: its wait and its pop are the popup's entrance too.
    EnterWith([&] {
        // The model must hold a float. The delayed call captures only this, because model is a
        // reference that need not last until the card appears.
        tween::DelayedCall(WhileShown(), ModelAs<float>(model), [this] { EnterWith([this] { RevealCard(); }); });
    });
}

void ProfileUnlockPopupView::InitializeButtons() {
    _restY = _viewRefs.ContainerRect->AnchoredPosition().y;
    ProfileNameField& field = *_viewRefs.NameField;
    field.Initialize(*_viewRefs.OkButton, /*isBlankEmpty=*/false);
    // Without a keyboard on the screen there is nothing to make room for, and a card that moved would slide away
    // from under the pointer that reaches for Okay.
    field.Input().OnSelected.Subscribe(*this, [this] {
        if (Device::Get().Facts().HasScreenKeyboard) {
            MoveCard(_restY + TypingRise);
        }
    });
    // The wait keeps the buttons in place for a moment, so the tap that took the focus away can
    // still land on one.
    field.Input().OnDeselected.Subscribe(*this, [this] { MoveCard(_restY, AutoReturnDelay); });

    OnTap(_viewRefs.RandomNameButton, [&field] { field.Fill(ProfileSystem::Get().Names().GenerateRandomUsername()); });
    OnTap(_viewRefs.OkButton->Button, [this] {
        // Replaces the delayed return with an immediate one, so the card also comes down when the
        // save is refused.
        MoveCard(_restY);
        if (_viewRefs.NameField->TrySave() == ExecuteResult::Success) {
            CloseToEditScreen();
        }
    });
    OnTap(_viewRefs.CloseButton, [this] {
        ProfileNameSystem& names = ProfileSystem::Get().Names();
        // The default name is set only if it passes validation; otherwise the current name stays.
        // The popup closes either way, so the warning text is not shown.
        if (TextData unused; names.ValidateName(ProfileNameSystem::DefaultName, unused)) {
            names.SetDefaultName();
        }
        CloseToEditScreen();
    });
}

void ProfileUnlockPopupView::AnimateIn() {
    const PopUpViewConfigs& configs = Configs::ViewConfigs().PopUpViewConfigs;
    _viewRefs.ContainerRect->SetActive(false);
    tween::Kill(*_viewRefs.Overlay);
    tween::Fade(*_viewRefs.Overlay, configs.BasePopupOverlayFade, configs.BasePopupOverlayFadeDuration)
        .From(configs.BasePopupOverlayInitialFade);
}

void ProfileUnlockPopupView::RevealCard() {
    const PopUpViewConfigs& configs = Configs::ViewConfigs().PopUpViewConfigs;
    ui::Node& card = *_viewRefs.ContainerRect;
    // A popup closed while the player was typing may have left the card raised or moving, so it is
    // put back at rest before it shows.
    _move.Kill();
    card.SetActive(true);
    card.SetAnchoredY(_restY);
    tween::Scale(card, configs.BasePopupScale, configs.BasePopupAnimationDuration)
        .From(configs.BasePopupInitialScale)
        .Ease(configs.BasePopupEaseOut);

    _viewRefs.NameField->Reset(ProfileSystem::Get().Username());
    // Comes last because selecting can start the rise through OnSelected, which the Kill and
    // SetAnchoredY above would undo.
    _viewRefs.NameField->Input().Select();
}

void ProfileUnlockPopupView::MoveCard(float y, float delay) {
    // One move exists at a time, so the latest call wins even over one still waiting out its
    // delay.
    _move.Kill();
    _move = tween::AnchoredMoveY(_viewRefs.ContainerRect, y, MoveSeconds).Delay(delay);
}

void ProfileUnlockPopupView::CloseToEditScreen() {
    Systems().UISystem().ShowView({Views::ProfileEditPopupView, true});
    Close();
}

} // namespace velkit
