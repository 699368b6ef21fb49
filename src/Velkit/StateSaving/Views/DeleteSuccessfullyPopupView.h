#pragma once

#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct DeleteSuccessfullyPopupViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> RestartButton;
};

/// Says that the data is gone. Its one button ends the application.
class DeleteSuccessfullyPopupView final : public BasePopUpView<DeleteSuccessfullyPopupViewRefs> {
private:
    void InitializeButtons() override {
        OnTap(_viewRefs.RestartButton, [] { Engine::Current().RequestQuit(); });
    }
};

} // namespace velkit
