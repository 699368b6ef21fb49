#pragma once

#include "Velkit/LiveOps/Views/BaseLiveOpsInfoView.h"

namespace velkit {

/// How the piggy bank works. Its model, if any, is an `Action` to run when it closes.
class PiggyInfoView : public BaseLiveOpsInfoView<BaseLiveOpsInfoViewRefs> {
public:
    void Show(const std::any& model) override {
        BaseLiveOpsInfoView::Show(model);
        _onClose = ModelOr<Action>(model);
    }

private:
    void OnClose() override { Invoke(_onClose); }

    Action _onClose;
};

} // namespace velkit
