/*
 * Draws small scenes and compares the colours of chosen pixels with expected digits. Each test
 * builds nodes on the canvas and passes canvas points to ColorsAt, which steps a frame, takes a
 * screenshot and reads the pixels under those points. Changes made between two calls therefore
 * show up in the second.
 */
#include "UiTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Cutout.h"
#include "engine/window/Screenshot.h"

namespace engine::ui {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// Draws on black with real GL.
class DrawingTest : public UiTest {
protected:
    // The canvas is 1440 by 3120 at this shape of window, so one pixel covers ten canvas units.
    // Points need to keep that far from edges.
    DrawingTest() { Engine::Current().SetScreenSize({144, 312}); }

    /// The colours at these points, each as three digits for red, green and blue, from 0 to 4.
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        Step();
        const Bitmap shot = Screenshot();
        std::string colors;
        for (const Vec2& point : points) {
            const Vec2Int at(ToScreen(point));
            // Rows of the bitmap run opposite to screen y: in a shot 312 high, y 0 is row 311.
            const auto pixel = shot.At(at.x, shot.Height - 1 - at.y);
            // Rounds to the nearest quarter, so slight blending differences do not matter: 255
            // gives 287 / 64 = 4, and both 127 and 128 give 2.
            colors += fmt::format("{}{}{} ", (pixel[0] + 32) / 64, (pixel[1] + 32) / 64, (pixel[2] + 32) / 64);
        }
        return colors;
    }
};

TEST_F(DrawingTest, AlphaAndClippingHoldForASubtreeUntilSortingLiftsItOut) {
    Node& window = Box(Screen).Size(400).Clipped();
    window.Group().SetAlpha(0.5f);
    Panel& wide = AddPanel(window, {.Tint = Red}).Size(1200, 400);
    AddPanel(Screen, {.Tint = Blue}).Size(200).At(-500, 0);
    EXPECT_EQ(ColorsAt({{0, 0}, {500, 0}, {-500, 0}}), "200 000 004 ");

    wide.SetSortingOrder(1);
    // Sorting frees the panel from the window's clipping and draws it over the blue one, but the
    // window's alpha still applies: half red over blue is 202.
    EXPECT_EQ(ColorsAt({{0, 0}, {500, 0}, {-500, 0}}), "200 200 202 ");
}

TEST_F(DrawingTest, ARendererIsDrawnAtItsPlaceAmongTheNodes) {
    AddPanel(Screen).Stretch();
    Screen.AddChild("Spark").Add<SpriteRenderer>(Sprite(), Vec2(800)).SetTint(Red);
    AddPanel(Screen, {.Tint = Blue}).Size(200);
    // The sprite reaches 400 from the centre and the blue panel 100, so each point shows a
    // different layer, in sibling order.
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}, {600, 0}}), "004 400 444 ");
}

TEST_F(DrawingTest, RenderersAndGroupsAreFoundAmongTheComponentsOfClassesSeenBeforeOrNot) {
    // The first spark's class is new to the canvas, and so is the second's group; the third brings nothing new.
    for (const float x : {-500.0f, 0.0f, 500.0f}) {
        Node& box = Box(Screen).Size(200).At(x, 0);
        if (x > -500) {
            box.Group().SetAlpha(0.5f);
        }
        box.Add<SpriteRenderer>(Sprite(), Vec2(200)).SetTint(Red);
    }
    EXPECT_EQ(ColorsAt({{-500, 0}, {0, 0}, {500, 0}}), "400 200 200 ");
    // The same picture again, now that no class is new to the canvas.
    EXPECT_EQ(ColorsAt({{-500, 0}, {0, 0}, {500, 0}}), "400 200 200 ");
}

TEST_F(DrawingTest, ACutoutFollowsItsScaleAndGoesWhenHidden) {
    Image& shade = AddImage(Screen, {}, {.Tint = Red}).Stretch();
    Cutout& hole = AddCutout(Screen, shade).Size(200).At(300, 0);
    EXPECT_EQ(ColorsAt({{300, 0}, {300, 300}}), "000 400 ");
    hole.SetLocalScale(5);
    // At five times its size the hole is 1000 wide and takes in the second point, 300 above its
    // centre.
    EXPECT_EQ(ColorsAt({{300, 0}, {300, 300}}), "000 000 ");
    hole.SetActive(false);
    EXPECT_EQ(ColorsAt({{300, 0}, {300, 300}}), "400 400 ");
}

TEST_F(DrawingTest, AFillStartsFromItsOrigin) {
    Image& image = AddImage(Screen, {}, {.Tint = Red, .FillAmount = 0.3f}).Size(1000);
    // The digits go round from the top left corner clockwise. A straight fill of 0.3 covers 300 of
    // 1000 units, from -500 to -200, and so the points at -400. A turning fill sweeps 108 degrees
    // from the top, past the first corner at 45 but short of the next at 135.
    const std::pair<FillFrom, const char*> cases[] = {
        {FillFrom::Left, "400 000 000 400 "},      {FillFrom::Right, "000 400 400 000 "},
        {FillFrom::Top, "400 400 000 000 "},       {FillFrom::Bottom, "000 000 400 400 "},
        {FillFrom::Clockwise, "000 400 000 000 "}, {FillFrom::Anticlockwise, "400 000 000 000 "}};
    for (const auto& [origin, corners] : cases) {
        image.SetFillOrigin(origin);
        EXPECT_EQ(ColorsAt({{-400, 400}, {400, 400}, {400, -400}, {-400, -400}}), corners);
    }
}

} // namespace
} // namespace engine::ui
