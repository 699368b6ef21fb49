/*
 * Runs the rename popup: opens it with an empty field, passes the save tap to the name field and
 * acts on the result. Success runs the caller's action and closes the popup. Too few coins opens
 * the coin offers, and for other results the popup stays open.
 */
#include "Velkit/Profile/Views/ProfileNameChangePopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Profile/ProfileSystem.h"

namespace velkit {

void ProfileNameChangePopupView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    _onNameChanged = ModelAs<Action>(model);
    _viewRefs.SaveButton->ResetView();
    // Follows ResetView, because resetting the field also turns the save button off until a valid
    // name is typed.
    _viewRefs.NameField->Reset("");
    _viewRefs.NameField->Input().Select();
    // The coin counter is shown only when renaming costs something.
    if (ProfileSystem::Get().Names().NameChangeCost() > 0) {
        _viewRefs.CurrencyView->Show(CurrencyViewData{});
    }
}

void ProfileNameChangePopupView::Hide() {
    _viewRefs.CurrencyView->Hide();
    BasePopUpView::Hide();
}

void ProfileNameChangePopupView::InitializeButtons() {
    _viewRefs.NameField->Initialize(*_viewRefs.SaveButton, /*isBlankEmpty=*/true);
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
    OnTap(_viewRefs.SaveButton->Button, [this] { Save(); });
}

void ProfileNameChangePopupView::Save() {
    const ExecuteResult result = _viewRefs.NameField->TrySave();
    if (result == ExecuteResult::Success) {
        // The caller's action runs before the popup closes, and only after a successful change.
        InvokeOnce(_onNameChanged);
        Close();
    } else if (result == ExecuteResult::InsufficientFunds) {
        Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
            {.ResourceType = RewardType::Coin, .IAPOfferTriggerContext = "CoinsClick"});
    }
}

} // namespace velkit
