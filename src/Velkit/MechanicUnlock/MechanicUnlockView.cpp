/*
 * Fills the introduction screen from its model and, when the player taps the button, closes it and
 * runs the callback that came with the model.
 */
#include "Velkit/MechanicUnlock/MechanicUnlockView.h"

#include "Velkit/MechanicUnlock/MechanicViewConfigs.h"
#include "Velkit/UI/UIViewDataModel.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

void MechanicUnlockView::Show(const std::any& model) {
    const auto& data = ModelAs<MechanicUnlockViewData>(model);
    // Kept in a member because it is needed at the tap, long after this call has returned.
    _callback = data.Callback;
    _viewRefs.Title->SetTextData(data.ViewConfigs.Title);
    _viewRefs.Description->SetTextData(data.ViewConfigs.Description);
    _viewRefs.Tip->SetTextData(data.ViewConfigs.Tip);
    data.ViewConfigs.MechanicSprite.SetSprite(*_viewRefs.MechanicImage);
    _viewRefs.BgGlow->SetTint(data.ViewConfigs.BgGlowColor);
    // The base class shows the screen last, when the texts, picture and glow are already set.
    BaseFullScreenView::Show(model);
}

void MechanicUnlockView::InitializeButtons() {
    OnTap(_viewRefs.ClaimButton, [this] {
        Close();
        InvokeOnce(_callback);
    });
}

} // namespace velkit
