#pragma once

#include "Velkit/UI/Widgets.h"

namespace velkit {

enum class ExecuteResult { Success, InsufficientFunds, InvalidName };

/// A button that looks ready or not, and takes taps either way, so that its screen can say what is wrong.
class ProfileSaveButton : public Component {
public:
    ProfileSaveButton(BaseButton& button, UIColor disabledTint) : Button(button), _disabledTint(disabledTint) {}

    void SetInteractable(bool state);
    void SetLabel(LocalizedTextKeys key) { Button->Label->SetText(key); }
    virtual ExecuteResult TryPerformNameChange(const std::string& name, TextData& warningText);

    const Ref<BaseButton> Button;

protected:
    bool _lastButtonState = true;

private:
    UIColor _disabledTint;
};

/// Saves a new name for its price in coins.
class ProfileNameSaveButton final : public ProfileSaveButton {
public:
    using ProfileSaveButton::ProfileSaveButton;

    /// Takes the current price, and shows it unless the change is free.
    void ResetView();
    ExecuteResult TryPerformNameChange(const std::string& name, TextData& warningText) override;

private:
    int _cost = 0;
};

} // namespace velkit
