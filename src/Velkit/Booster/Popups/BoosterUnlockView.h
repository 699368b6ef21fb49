#pragma once

#include "Velkit/Booster/BoosterViewModels.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct BoosterUnlockViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Image> BoosterImage;
    Ref<AdaptiveText> BoosterName;
    Ref<AdaptiveText> BoosterDescription;
    Ref<BaseButton> ClaimButton;
    /// The whole view, which fades in and out.
    Ref<ui::CanvasGroup> Fader;
};

/// Presents a booster that has just been unlocked. Claiming it starts its tutorial.
class BoosterUnlockView : public BaseFullScreenView<BoosterUnlockViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    void CloseView();

    BoosterUnlockViewData _viewData;
};

} // namespace velkit
