/*
 * Draws the road below a level or gate as a panel with a second one that fills it from the bottom.
 * Set, PlayFill and AnimateOut share one tween and end it before they start, so the latest call
 * wins.
 */
#include "Velkit/Meta/Saga/Map/SagaFillBar.h"

#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float RoadWidth = 60;
constexpr float FadeSeconds = 0.3f;
constexpr float FadeDelaySeconds = 0.1f;

} // namespace

// The bar's top lies at the cell's middle. With a cell height of 400 it would be 460 long and
// centred 230 lower, ending 60 past the next cell's middle.
SagaFillBar& SagaFillBar::Create(Node& cell) {
    auto& bar = cell.AddChild<SagaFillBar>("Road");
    // Its round end reaches under the stretch below, so that no joint shows.
    bar.Size(RoadWidth, SagaCellHeight + RoadWidth).At(0, -(SagaCellHeight + RoadWidth) / 2).SetRadius(ui::FullyRound);
    bar._fill = ui::AddPanel(bar, {.Radius = ui::FullyRound, .Fill = ui::FillFrom::Bottom}).Stretch();
    return bar;
}

void SagaFillBar::Set(bool isFull, bool isShown) {
    _tween.Kill();
    Group().SetAlpha(isShown ? 1 : 0);
    _fill->SetFillAmount(isFull ? 1 : 0);
}

// Leaves the alpha alone, so a hidden bar fills unseen until Set shows it.
void SagaFillBar::PlayFill(float delay, float seconds, Ease ease, Action onComplete) {
    _tween.Kill();
    _fill->SetFillAmount(0);
    _tween = tween::Fill(*_fill, 1, seconds).Delay(delay).Ease(ease).OnComplete(std::move(onComplete));
}

void SagaFillBar::AnimateOut() {
    _tween.Kill();
    _tween = tween::Fade(Group(), 0, FadeSeconds).Delay(FadeDelaySeconds).Ease(Ease::Linear);
}

void SagaFillBar::ApplyTheme(const MainMenuViewThemeConfigs& configs) {
    SetTint(configs.GateFillBarBgImg);
    _fill->SetTint(configs.GateFillBarImg);
}

} // namespace velkit
