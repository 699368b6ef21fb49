#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// How a popup arrives: the overlay fades in while the card scales up. Every duration is in seconds; the fields keep
/// the names that the config files use.
struct PopUpViewConfigs {
    float BasePopupOverlayFade = 0.99f;
    float BasePopupOverlayFadeDuration = 0.3f;
    float BasePopupOverlayInitialFade = 0.5f;
    float BasePopupAnimationDuration = 0.4f;
    float BasePopupScale = 1;
    float BasePopupInitialScale = 0.5f;
    Ease BasePopupEaseOut = Ease::OutBack;
    Ease BasePopupEaseIn = Ease::InBack;

    RECORD_FIELDS(BasePopupOverlayFade, BasePopupOverlayFadeDuration, BasePopupOverlayInitialFade,
                  BasePopupAnimationDuration, BasePopupScale, BasePopupInitialScale, BasePopupEaseOut, BasePopupEaseIn);
};

} // namespace velkit
