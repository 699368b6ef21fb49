#pragma once

#include "Velkit/StateSaving/Views/SyncStateViewData.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct SyncStateViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> SyncButton;
};

/// Asks the player to load the progress found in the cloud. The reload destroys it; a failed restore hides it.
class SyncStateView final : public BasePopUpView<SyncStateViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;

    SyncStateViewData _data;
};

} // namespace velkit
