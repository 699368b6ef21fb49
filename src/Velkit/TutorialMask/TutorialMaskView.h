#pragma once

#include "Velkit/TutorialMask/BaseTutorialMask.h"
#include "Velkit/TutorialMask/TutorialMaskViewData.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Cutout.h"

namespace velkit {

struct TutorialMaskViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Button> UseButton;
    Ref<velkit::BaseTutorialMask> BaseTutorialMask;
    Ref<ui::Cutout> SoftMask;
    Ref<ui::Node> MaskTransform;
    Vec2 HandOffset{44, -20};
    Vec3 Scale{1};
};

/// Darkens all but one target and holds the level until the player taps it.
class TutorialMaskView : public BaseFullScreenView<TutorialMaskViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void InitializeButtons() override;
    /// The hole closing in is its entry.
    void AnimateIn() override {}
    void Use();

    Ref<ITutorialMaskView> _maskHandler;
};

} // namespace velkit
