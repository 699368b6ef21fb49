#pragma once

#include "Velkit/Profile/Portrait.h"
#include "Velkit/Profile/Views/ProfileNameField.h"
#include "Velkit/UI/BasePopUpView.h"
#include "engine/tween/Tween.h"

namespace velkit {

struct ProfileUnlockPopupViewRefs : BasePopUpViewRefs {
    Ref<PortraitNode> Portrait;
    Ref<ProfileNameField> NameField;
    Ref<ui::Button> RandomNameButton;
    Ref<ProfileSaveButton> OkButton;
};

/// Asks for the player's first name, and leads on to the edit screen. Its model is a delay in seconds.
class ProfileUnlockPopupView : public BasePopUpView<ProfileUnlockPopupViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    void AnimateIn() override;
    void RevealCard();
    /// The card rises while the player types, to stay clear of a keyboard on the screen.
    void MoveCard(float y, float delay = 0);
    void CloseToEditScreen();

    float _restY = 0;
    Tween _move;
};

} // namespace velkit
