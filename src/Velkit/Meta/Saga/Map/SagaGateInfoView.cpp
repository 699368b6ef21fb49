/*
 * Keeps the Action found in the model, or an empty one if it holds something else, and runs it
 * once after a tap has closed the view.
 */
#include "Velkit/Meta/Saga/Map/SagaGateInfoView.h"

namespace velkit {

void SagaGateInfoView::Show(const std::any& model) {
    const auto* onClose = std::any_cast<Action>(&model);
    _onViewClose = onClose ? *onClose : Action();
    BaseFullScreenView::Show(model);
}

void SagaGateInfoView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] {
        Close();
        InvokeOnce(_onViewClose);
    });
}

} // namespace velkit
