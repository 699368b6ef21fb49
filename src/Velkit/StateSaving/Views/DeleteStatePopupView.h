#pragma once

#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct DeleteStatePopupViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> DeleteButton;
    Ref<BaseButton> ReturnButton;
    Ref<ui::Button> TapOverlay;
};

/// Asks before deleting the player's data, in the cloud and then on the device.
class DeleteStatePopupView final : public BasePopUpView<DeleteStatePopupViewRefs> {
private:
    void InitializeButtons() override;

    void DeleteButtonPressed();
    void OnCloudAnswered(bool isDeleted);
    void ProcessDeletingUser();
};

} // namespace velkit
