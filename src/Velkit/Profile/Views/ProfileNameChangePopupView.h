#pragma once

#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Profile/Views/ProfileNameField.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct ProfileNameChangePopupViewRefs : BasePopUpViewRefs {
    Ref<ProfileNameField> NameField;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<ProfileNameSaveButton> SaveButton;
};

/// Renames the player, for coins. Its model is an `Action` to run once the name has changed.
class ProfileNameChangePopupView : public BasePopUpView<ProfileNameChangePopupViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void InitializeButtons() override;
    void Save();

    Action _onNameChanged;
};

} // namespace velkit
