#pragma once

#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct ForceUpdateViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> UpdateButton;
};

/// Asks the player to update. It stands outside the view system, and nothing closes it.
class ForceUpdateView final : public BasePopUpView<ForceUpdateViewRefs> {
public:
    std::string StoreUrl;

private:
    void InitializeButtons() override;
};

void BuildForceUpdate(ui::Node& root, ForceUpdateViewRefs& refs);

} // namespace velkit
