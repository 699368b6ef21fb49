/*
 * Switches a save button between its ready and unready looks, and passes a name through validation
 * before setting it. The base class saves for free, while the derived one charges the price that
 * ResetView last stored, so ResetView has to run before a paid save.
 */
#include "Velkit/Profile/Views/ProfileSaveButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Profile/ProfileSystem.h"

namespace velkit {

void ProfileSaveButton::SetInteractable(bool state) {
    // The exchange stores the new state and yields the old, so repeating a state does not restart
    // its animation.
    if (std::exchange(_lastButtonState, state) == state) {
        return;
    }
    Button->Glow().SetActive(state);
    Button->SetColor(state ? UIColor::Green : _disabledTint);
    if (state) {
        Button->Motion().PlayDefaultAnimation();
    } else {
        Button->Motion().PlayDeadAnimation();
    }
}

ExecuteResult ProfileSaveButton::TryPerformNameChange(const std::string& name, TextData& warningText) {
    ProfileNameSystem& names = ProfileSystem::Get().Names();
    if (!names.ValidateName(name, warningText)) {
        return ExecuteResult::InvalidName;
    }
    names.SetName(name);
    return ExecuteResult::Success;
}

void ProfileNameSaveButton::ResetView() {
    _cost = ProfileSystem::Get().Names().NameChangeCost();
    Button->Price->SetText(std::to_string(_cost));
    Button->Price->Parent()->SetActive(_cost > 0);
}

ExecuteResult ProfileNameSaveButton::TryPerformNameChange(const std::string& name, TextData& warningText) {
    ProfileNameSystem& names = ProfileSystem::Get().Names();
    ICurrencySystem& currency = Systems().CurrencySystem();
    // Validation runs first, so it can report through warningText even while the button is not
    // ready.
    if (!names.ValidateName(name, warningText) || !_lastButtonState) {
        return ExecuteResult::InvalidName;
    }
    if (_cost > 0 && !currency.HaveSufficientCurrency(CurrencyType::Coin, _cost)) {
        return ExecuteResult::InsufficientFunds;
    }
    // Reached only after both checks, so a refused save leaves coins and name untouched.
    currency.DeductCurrency(CurrencyType::Coin, _cost, CurrencySink::World);
    names.SetName(name);
    return ExecuteResult::Success;
}

} // namespace velkit
