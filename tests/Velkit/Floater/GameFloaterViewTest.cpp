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

    // In world units: half a unit over a second, with the fade in over its first quarter.
    Wait(0.125f);
    EXPECT_NEAR(toast.Group().Alpha(), 0.5f, 0.1f);
    EXPECT_NEAR(risen(), 0.0625f, 0.01f);
    Wait(0.375f);
    EXPECT_NEAR(toast.Group().Alpha(), 1, 0.01f);
    EXPECT_NEAR(risen(), 0.25f, 0.01f);
    Wait(0.875f);
    EXPECT_NEAR(toast.Group().Alpha(), 0.5f, 0.1f);
    EXPECT_NEAR(risen(), 0.5f, 0.01f);
    Wait(0.25f);
    EXPECT_FALSE(Ui().IsViewActive(Views::GameFloaterView));
}

} // namespace
} // namespace velkit
