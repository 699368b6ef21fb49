/*
 * Keeps the callback from the model and runs it on a tap, without closing the view itself.
 */
#include "Velkit/StateSaving/Views/SyncStateView.h"

namespace velkit {

// Showing without a model keeps the previous callback.
void SyncStateView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    if (model.has_value()) {
        _data = ModelAs<SyncStateViewData>(model);
    }
}

void SyncStateView::InitializeButtons() {
    OnTap(_viewRefs.SyncButton, [this] { Invoke(_data.SyncButtonCallback); });
}

} // namespace velkit
