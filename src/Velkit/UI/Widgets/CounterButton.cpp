/*
 * Copies the theme's counter button colours onto whichever graphics the button has, passing over
 * empty references.
 */
#include "Velkit/UI/Widgets/CounterButton.h"

namespace velkit {
namespace {

void TintPart(const Ref<ui::Graphic>& part, Color color) {
    if (part) {
        part->SetTint(color);
    }
}

} // namespace

void CounterButton::Paint(const ThemeData& theme) {
    const CounterButtonThemeConfigs& config = theme.MainProperties.CounterButtonConfig;
    TintPart(CounterBg, config.CounterImg);
    TintPart(OuterRing, config.OutterRingImg);
    // The counter and the outer ring are tinted before this check. The other six parts, the locked
    // ones included, keep the colours they already have.
    if (CanUpdateBg) {
        return;
    }
    TintPart(Bg, config.BgColor);
    TintPart(ProgressBg, config.ProgressBGImg);
    TintPart(Notch, config.NotchImg);
    TintPart(LockedOuterRing, config.LockedOutterRingImg);
    TintPart(LockedCounterBg, config.LockedCounterImg);
    TintPart(LockedBg, config.LockedBgColor);
}

} // namespace velkit
