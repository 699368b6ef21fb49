#pragma once

#include "Velkit/SeasonalTheme/ISeasonalThemeState.h"
#include "Velkit/Theme/IThemeState.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/Slab.h"

namespace velkit {

struct PopupViewConfigs;

/// Colours a popup's frame for the theme and decorates it for the season, between `Show` and `Hide`.
class PopupView : public Component, public IThemeState, public ISeasonalThemeState {
public:
    void Show();
    void Hide();

    void ApplyTheme(ThemeType theme) override;
    void ApplySeasonalTheme(const SeasonalThemeData& data) override;
    /// Colours the heading. The choice outlasts a change of theme.
    void SetColor(UIColor color);
    void SetColorWithTheme(UIColor color, const PopupViewConfigs& configs);

    bool CanApplyTheme = true;
    bool CanApplySeasonalTheme = true;
    /// When cleared, a theme leaves the heading and the backdrop alone.
    bool UpdateBaseImg = true;

    Ref<Slab> Card;
    Ref<Slab> HeadingSlab;
    Ref<AdaptiveText> Heading;
    Ref<ui::Graphic> Overlay;
    Ref<ui::Node> SeasonalThemeContainer;

private:
    UIColor _color = UIColor::Blue;
};

} // namespace velkit
