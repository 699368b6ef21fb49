/*
 * Lays out the loading screen in the colours of the current theme and ties its bar to the
 * controller's Progressed signal. The theme is read once, while the screen is being built.
 */
#include "Velkit/Loading/LoadingScreen.h"

#include "Velkit/Game/Settings/AttributionIdCopyButton.h"
#include "Velkit/Loading/LoadingController.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/UICanvas.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

LoadingThemeConfigs::LoadingThemeConfigs(const ThemeData& theme)
    : TitleImg(theme.IsDark() ? "loading/title_dark" : "loading/title_light"), BgColor(theme[Role::Sky]),
      GlowColor(theme.IsDark() ? Color::Hex(0x5B9BFF, 0.35f) : colors::White), LogoColor(theme[Role::QuietIcon]) {}

void AddLoadingScreen(Node& scene, LoadingController& controller) {
    const auto& look = CurrentThemeData().Get<LoadingThemeConfigs>();
    ui::Canvas& canvas = AddUICanvas(scene);
    // The negative inset lets the background reach 8 units past each edge of the canvas.
    ui::AddPanel(canvas, {.Gradient = {look.BgColor, CurrentThemeData()[Role::Horizon]}}).Stretch(-8);

    auto& title = ui::Column(canvas, {.Gap = space::Wide}).At(0, 320);
    widgets::Glow(title, 1900, look.GlowColor);
    widgets::Picture(title, "app/icon", 440);
    ui::AddImage(title, Sprite(look.TitleImg));

    auto& bar = widgets::Progress(canvas, {880, 72}, UIColor::Blue).At(0, -620);
    bar.Fill->SetFillAmount(0);
    // The subscription belongs to the bar, and the fill is captured by value because the handler
    // outlives this function.
    controller.Progressed.Subscribe(bar, [fill = bar.Fill](float amount) {
        // Steps can come faster than the 0.2 seconds a fill takes, and two running tweens would
        // pull the bar to different amounts.
        tween::Kill(*fill);
        tween::Fill(fill, amount, 0.2f).Ease(Ease::Linear);
    });

    auto& foot = ui::Column(canvas, {.Gap = space::Wide}).At(Anchor::Bottom, {0, 160});
    auto& marks = ui::Row(foot, {.Gap = 128});
    ui::AddImage(marks, "loading/publisher").SetTint(look.LogoColor);
    ui::AddImage(marks, "loading/studio").SetTint(look.LogoColor);
    AttributionIdCopyButton::Create(foot).Initialize();
}

} // namespace velkit
