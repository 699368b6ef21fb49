#pragma once

#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/ui/Button.h"

namespace velkit {

struct SagaGateInfoViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Button> CloseButton;
};

/// Explains the gates. Its model is an `Action` to run when it closes.
class SagaGateInfoView : public BaseFullScreenView<SagaGateInfoViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;

    Action _onViewClose;
};

} // namespace velkit
