/*
 * Keeps a popup's frame in step with the current theme and season while it is shown. Showing
 * applies the current state and then subscribes to changes; hiding ends both subscriptions. The
 * heading colour is remembered, so each theme change looks it up again in the new theme's table.
 */
#include "Velkit/UI/Widgets/PopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/ui/Image.h"

namespace velkit {

// Without theming it returns before the seasonal part too, leaving the decoration container as it
// was.
void PopupView::Show() {
    if (!CanApplyTheme) {
        return;
    }
    ThemeSystem& themes = Systems().ThemeSystem();
    ApplyTheme(themes.CurrentTheme());
    themes.StateSubscription().Subscribe(*this);

    SeasonalThemeSystem& seasons = Systems().SeasonalThemeSystem();
    const bool isDecorated = seasons.IsBasePopUpSeasonalThemeEnabled() && CanApplySeasonalTheme;
    SeasonalThemeContainer->SetActive(isDecorated);
    if (isDecorated) {
        ApplySeasonalTheme(seasons.GetCurrentThemeProperty());
        seasons.StateSubscription().Subscribe(*this);
    }
}

// Unsubscribes from both systems whatever `Show` did, so it also runs for a popup that subscribed
// to one or neither.
void PopupView::Hide() {
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
    Systems().SeasonalThemeSystem().StateSubscription().UnSubscribe(*this);
}

void PopupView::ApplyTheme(ThemeType theme) {
    const ThemeMainProperties& main = Systems().ThemeSystem().GetThemeProperty(theme).MainProperties;
    if (UpdateBaseImg) {
        SetColorWithTheme(_color, main.PopupViewConfigs);
    }
    // The card follows the theme even when `UpdateBaseImg` is cleared.
    Card->Paint(main.PopupTopShine, main.PopupBG, main.PopupBottomShine);
}

void PopupView::ApplySeasonalTheme(const SeasonalThemeData& data) {
    // Destroyed, not hidden: a view lives for the whole run, so hiding would keep one more decoration per showing.
    SeasonalThemeContainer->DestroyChildren();
    ui::AddImage(*SeasonalThemeContainer, data.MainProperties.BasePopUpSeasonalThemeConfigs.TopDecoration).Stretch();
}

void PopupView::SetColor(UIColor color) {
    SetColorWithTheme(color, CurrentThemeData().MainProperties.PopupViewConfigs);
}

void PopupView::SetColorWithTheme(UIColor color, const PopupViewConfigs& configs) {
    _color = color;
    const PopupViewData& data = configs.PopupsViewData.At(color);
    HeadingSlab->Paint(data.BaseShineSharp, data.BaseShineSoft, data.BaseColor);
    Heading->ApplyFont(BaseButtonConfigs::Of(color).FontStroke);
    // The alpha belongs to the entry animation.
    Overlay->SetRgb(data.OverlayColor);
}

} // namespace velkit
