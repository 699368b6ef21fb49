#pragma once

#include "Velkit/Booster/BoosterViewModels.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct BaseBoosterViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Node> Panel;
    Ref<BaseButton> CloseButton;
    Ref<AdaptiveText> BoosterName;
    Ref<AdaptiveText> Description;
    Ref<ui::Image> Icon;
    Ref<ui::Image> Glow;
    Ref<ui::Image> GlowStripes;
};

/// Says what to do with an armed booster, in the place of the top HUD. Taps on the board pass through it.
class BoosterExecutionView : public BaseFullScreenView<BaseBoosterViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override;

    void AnimateIcon(const BoosterViewConfig& configs);
    void AnimateTexts();
    void ShowCloseButton();
    Vec3 IconStartPosition() const;

    BoostersExecutionViewData _data;
    Vec3 _iconDefaultPosition{};
    Vec2 _boosterNameRectPosition{};
    Vec2 _boosterDescriptionRectPosition{};
    Vec2 _boosterDescriptionRectSizeDelta{};
};

} // namespace velkit
