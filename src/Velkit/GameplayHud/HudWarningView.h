#pragma once

#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct HudWarningViewRefs : BaseFullScreenViewRefs {
    Ref<Node> WarningObj;
};

/// A red pulse round the screen while the last seconds run out. It takes no touches.
class HudWarningView : public BaseFullScreenView<HudWarningViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

    bool IsActive() const { return _viewRefs.WarningObj->IsActiveInHierarchy(); }
};

} // namespace velkit
