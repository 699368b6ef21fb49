/*
 * Plays the entrance that popups share: one tween fades the backdrop while another scales the
 * card, both with values from the view config.
 */
#include "Velkit/UI/BasePopUpView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void PlayPopupEntry(const BaseUIViewRefs& refs, std::optional<float> overlayAlpha) {
    const PopUpViewConfigs& configs = Configs::ViewConfigs().PopUpViewConfigs;
    // Tweens left from an earlier entry would go on driving the same fade and scale, so they end
    // before new ones start.
    tween::Kill(*refs.Overlay);
    tween::Kill(*refs.ContainerRect);
    tween::Fade(*refs.Overlay, overlayAlpha.value_or(configs.BasePopupOverlayFade),
                configs.BasePopupOverlayFadeDuration)
        .From(configs.BasePopupOverlayInitialFade)
        .Unscaled();
    // Sets the starting size by hand; the fade gets its start from From.
    refs.ContainerRect->SetLocalScale(configs.BasePopupInitialScale);
    tween::Scale(refs.ContainerRect, configs.BasePopupScale, configs.BasePopupAnimationDuration)
        .Ease(configs.BasePopupEaseOut)
        .Unscaled();
}

} // namespace velkit
