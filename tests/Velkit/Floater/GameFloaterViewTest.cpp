#include "Velkit/Floater/GameFloaterView.h"

#include "Velkit/Floater/FloaterData.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

using GameFloaterViewTest = ViewTest;

TEST_F(GameFloaterViewTest, TheToastRisesAndFadesEvenlyAndClosesWhenItHasFaded) {
    auto& view = Ui().ShowView({Views::GameFloaterView, FloaterData{.Text = "Saved"}}).As<GameFloaterView>();
    ui::Node& toast = *view.Refs().FloaterContainer;
    const float start = toast.Position().y;
    const auto risen = [&] { return toast.Position().y - start; };

    // In world units: it rises evenly, and fades in over the start of the rise.
    constexpr float Fade = GameFloaterView::FadeSeconds;
    constexpr float RiseSeconds = GameFloaterView::RiseSeconds;
    constexpr float Rise = GameFloaterView::Rise;
    float elapsed = 0;
    const auto at = [&](float seconds) {
        Wait(seconds - elapsed);
        elapsed = seconds;
    };
    at(Fade / 2);
    EXPECT_NEAR(toast.Group().Alpha(), 0.5f, 0.1f);
    EXPECT_NEAR(risen(), Rise * Fade / 2 / RiseSeconds, 0.01f);
    at(RiseSeconds / 2);
    EXPECT_NEAR(toast.Group().Alpha(), 1, 0.01f);
    EXPECT_NEAR(risen(), Rise / 2, 0.01f);
    // Risen, it stays for a fade's length and then fades out.
    at(RiseSeconds + Fade + Fade / 2);
    EXPECT_NEAR(toast.Group().Alpha(), 0.5f, 0.1f);
    EXPECT_NEAR(risen(), Rise, 0.01f);
    at(RiseSeconds + 2 * Fade + Fade / 2);
    EXPECT_FALSE(Ui().IsViewActive(Views::GameFloaterView));
}

} // namespace
} // namespace velkit
