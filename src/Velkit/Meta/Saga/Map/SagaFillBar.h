#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"

namespace velkit {

struct MainMenuViewThemeConfigs;

/// The stretch of road from the cell below up to a level or a gate. It fills when the player gets there.
class SagaFillBar : public ui::Placeable<SagaFillBar, ui::Panel> {
public:
    static SagaFillBar& Create(Node& cell);

    /// Also ends its animations.
    void Set(bool isFull, bool isShown = true);
    void PlayFill(float delay, float seconds, Ease ease, Action onComplete);
    void AnimateOut();
    void ApplyTheme(const MainMenuViewThemeConfigs& configs);

private:
    Ref<ui::Panel> _fill;
    Tween _tween;
};

} // namespace velkit
